#include "talk/audio_player.h"

#include <cmath>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer_group.h"
#include "screens/ui_manager.h"
#include "talk/scene_control.h"

namespace {

constexpr double kPoll = 0.1;       // scaled seconds between looks at the source
constexpr int kMouthWindow = 1600;  // output frames the mouth listens to: a frame at 30 Hz

}  // namespace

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
  if (eng::AudioSource* source = _sourcePlayback.get())
    if (source->output && source->output->Effect()) source->output->Effect()->Clear();
  _coroutinePlayback = StartRoutine(Playback(std::move(clip)));
  OnPlaybackStart.Raise();
  return true;
}

void AudioPlayer::StopPlaying() {
  if (eng::AudioSource* source = _sourcePlayback.get()) {
    source->Stop();
    source->clip = nullptr;
  }
  if (_coroutinePlayback) StopRoutine(_coroutinePlayback);
  _coroutinePlayback = 0;
  OnPlaybackEnd.Raise(false);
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
  source->Stop();
  source->clip = nullptr;
  _coroutinePlayback = 0;
  PlayAnimEnd();
  OnPlaybackEnd.Raise(true);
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
  heard_.resize(kMouthWindow);
  _sourcePlayback->GetOutputData(heard_.data(), kMouthWindow);
  double sum = 0;
  for (float s : heard_) sum += s * s;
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
