#include "talk/audio_player.h"

#include <algorithm>
#include <cmath>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/mixer_group.h"
#include "screens/ui_manager.h"
#include "talk/scene_control.h"

namespace {

constexpr double kPoll = 0.1;       // scaled seconds between looks at the source
constexpr int kMouthWindow = 1600;  // output frames the mouth listens to: a frame at 30 Hz

}  // namespace

eng::AudioEffect* AudioPlayer::VoiceEffect() const {
  eng::AudioSource* source = _sourcePlayback.get();
  return source && source->output ? source->output->Effect() : nullptr;
}

void AudioPlayer::OnCreate() {
  _sourcePlayback = Object().Get<eng::AudioSource>();
}

bool AudioPlayer::isPlaying() const {
  eng::AudioSource* source = _sourcePlayback.get();
  return source && source->IsPlaying();
}

bool AudioPlayer::StartPlaying(std::shared_ptr<eng::AudioClip> clip) {
  if (!clip) return false;
  StopPlaying();
  // A new take starts clean: the voice's effect holds nothing of the last one.
  if (eng::AudioEffect* effect = VoiceEffect()) effect->Clear();
  _coroutinePlayback = StartRoutine(Playback(std::move(clip)));
  OnPlaybackStart.Emit();
  return true;
}

void AudioPlayer::StopPlaying() {
  if (eng::AudioSource* source = _sourcePlayback.get()) {
    source->Stop();
    source->clip = nullptr;
  }
  if (_coroutinePlayback) StopRoutine(_coroutinePlayback);
  _coroutinePlayback = 0;
  OnPlaybackEnd.Emit(false);
}

eng::Routine AudioPlayer::Playback(std::shared_ptr<eng::AudioClip> clip) {
  eng::AudioSource* source = _sourcePlayback.get();
  if (!source) co_return;
  source->clip = std::move(clip);
  // With a menu open the take is not played: the loop listens again at once.
  if (!UIManager::InUI) {
    source->Play();
    ++playbacks_;
    if (CharacterControll* pet = character.get()) pet->PlayAnim("TalkStart", 0.01f, 0, 0);
  }
  while (isPlaying()) co_await eng::Wait(kPoll);
  // The voice's effect sounds on a little after its source: the pet has spoken when that is out too,
  // so listening never starts on its own last words.
  if (const eng::AudioEffect* effect = VoiceEffect()) co_await eng::WaitRealtime(effect->LatencySeconds());
  source->Stop();
  source->clip = nullptr;
  _coroutinePlayback = 0;
  PlayAnimEnd();
  OnPlaybackEnd.Emit(true);
}

void AudioPlayer::PlayAnimEnd() {
  CharacterControll* pet = character.get();
  eng::Animator* anim = pet ? pet->Anim.get() : nullptr;
  if (!SceneControl::isRec || UIManager::InUI || !anim) return;
  if (anim->IsInState(0, "TalkIddle") || anim->IsInState(0, "TalkStart")) anim->Play("CheckIddle");
}

void AudioPlayer::OnAfterFrame() {
  CharacterControll* pet = character.get();
  eng::Animator* anim = pet ? pet->Anim.get() : nullptr;
  if (!isPlaying() || mouthShapes.empty() || !anim) return;
  if (!anim->IsInState(0, "TalkStart") && !anim->IsInState(0, "TalkIddle")) return;
  // What is heard now left the source the effect's latency ago.
  const eng::AudioEffect* effect = VoiceEffect();
  const int late = effect ? static_cast<int>(effect->LatencySeconds() * eng::AudioSystem::kSampleRate) : 0;
  heard_.resize(std::min(eng::AudioSource::kHistoryFrames, kMouthWindow + late));
  _sourcePlayback->GetOutputData(heard_.data(), static_cast<int>(heard_.size()));
  double sum = 0;
  for (int i = 0; i < kMouthWindow; ++i) sum += heard_[i] * heard_[i];
  const float rms = static_cast<float>(std::sqrt(sum / kMouthWindow));
  size_t shape = 0;
  while (shape < mouthLevels.size() && shape + 1 < mouthShapes.size() && rms >= mouthLevels[shape]) ++shape;
  ShowMouth(shape);
}

void AudioPlayer::ShowMouth(size_t shape) {
  for (size_t i = 0; i < mouthShapes.size(); ++i)
    if (eng::GameObject* o = mouthShapes[i].get()) o->SetActive(i == shape);
  if (eng::GameObject* t = teeth.get()) t->SetActive(shape > 0);
}

std::span<const eng::MessageEntry> AudioPlayer::Messages() const {
  static const eng::MessageEntry entries[] = {eng::Message("PlayAnimEnd", &AudioPlayer::PlayAnimEnd)};
  return entries;
}
