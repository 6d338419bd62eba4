/*
 * Turns a category call with a clip index into sound on one of the pet's audio sources. Each
 * category method passes the Silent gate first; Play then looks up the clip, picks a source and
 * starts it with a pitch drawn from the library. Eating, sleeping and the toilet go through
 * PlayOrLog, which also reports a sound that could not start. Messages publishes the methods by
 * name, which is how animation clips reach them.
 */
#include "character/character_audio.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "services/shared_flags.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"

bool CharacterAudio::Silent() const {
  return UiFlags::InUI || !PrefsSave::IsSound;
}

// FreeSource is cleared first, so it stays -1 when the clip is missing. A negative choice returns
// before it can be used as an index into AudioSrc.
bool CharacterAudio::Play(const std::shared_ptr<AudioScriptable>& library, int i) {
  FreeSource = -1;
  std::shared_ptr<eng::AudioClip> clip = library ? library->Clip(i) : nullptr;
  if (!clip) return false;
  FreeSource = ChooseSourceIndex(AudioSrc);
  if (FreeSource < 0) return false;
  eng::AudioSource& source = *AudioSrc[FreeSource];
  source.clip = clip;
  source.pitch = library->DrawPitch(GetEngine().Rng());
  source.Play();
  return true;
}

// Silence is tested before playing, so a muted pet logs nothing; a missing library, a missing clip
// and the lack of a source all log the same text.
void CharacterAudio::PlayOrLog(const std::shared_ptr<AudioScriptable>& library, int i, const char* problem) {
  if (Silent()) return;
  if (!Play(library, i)) GetEngine().LogLine(problem + std::to_string(i));
}

void CharacterAudio::PlayGlobal(int i) {
  if (!Silent()) Play(GlobalSounds, i);
}
void CharacterAudio::PlayBirthday(int i) {
  if (!Silent()) Play(Birthday, i);
}
void CharacterAudio::PlayFxCharacter(int i) {
  if (!Silent()) Play(FxCharacter, i);
}
void CharacterAudio::PlayKitchenCharacter(int i) {
  if (!Silent()) Play(KitchenCharacter, i);
}
void CharacterAudio::PlayWcIddleCharacter(int i) {
  if (!Silent()) Play(WcIddleCharacter, i);
}
void CharacterAudio::PlayNormal(int i) {
  if (!Silent()) Play(Normal, i);
}
void CharacterAudio::PlayWardrobe(int i) {
  if (!Silent()) Play(Wardrobe, i);
}
void CharacterAudio::PlayShower(int i) {
  if (!Silent()) Play(Shower, i);
}
void CharacterAudio::PlaySleepy(int i) {
  if (!Silent()) Play(Sleepy, i);
}
void CharacterAudio::PlayEat(int i) {
  PlayOrLog(Eat, i, "What: ");
}
void CharacterAudio::PlaySleep(int i) {
  PlayOrLog(Sleep, i, "Sound: ");
}
void CharacterAudio::PlayWcGo(int i) {
  PlayOrLog(WcGo, i, "sound: ");
}

void CharacterAudio::PlayRandomSound() {
  if (Silent() || !TeeterFlags::IsPossible || !RandomSound || RandomSound->ListOfSounds.empty()) return;
  // With three clips and lastone at 0 the calls play 1, 2, 0, 1. The empty check above keeps the
  // modulo from dividing by zero. The step is taken even if Play then finds no source.
  lastone = (lastone + 1) % static_cast<int>(RandomSound->ListOfSounds.size());
  Play(RandomSound, lastone);
}

void CharacterAudio::StopAll() {
  for (const eng::Ref<eng::AudioSource>& source : AudioSrc)
    if (eng::AudioSource* s = source.get()) s->Stop();
}

std::span<const eng::MessageEntry> CharacterAudio::Messages() const {
  // The table is static because the returned span only points at it and must stay valid after the
  // call.
  static const eng::MessageEntry entries[] = {
      eng::Message("PlayGlobal", &CharacterAudio::PlayGlobal),
      eng::Message("PlayBirthday", &CharacterAudio::PlayBirthday),
      eng::Message("PlayFxCharacter", &CharacterAudio::PlayFxCharacter),
      eng::Message("PlayKitchenCharacter", &CharacterAudio::PlayKitchenCharacter),
      eng::Message("PlayWcIddleCharacter", &CharacterAudio::PlayWcIddleCharacter),
      eng::Message("PlayNormal", &CharacterAudio::PlayNormal),
      eng::Message("PlayWardrobe", &CharacterAudio::PlayWardrobe),
      eng::Message("PlayShower", &CharacterAudio::PlayShower),
      eng::Message("PlaySleepy", &CharacterAudio::PlaySleepy),
      eng::Message("PlayEat", &CharacterAudio::PlayEat),
      eng::Message("PlaySleep", &CharacterAudio::PlaySleep),
      eng::Message("PlayWcGo", &CharacterAudio::PlayWcGo),
      eng::Message("PlayRandomSound", &CharacterAudio::PlayRandomSound),
      eng::Message("StopAll", &CharacterAudio::StopAll),
  };
  return entries;
}
