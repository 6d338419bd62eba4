/*
 * Answers the "PlaySound" message with a clip from the object's own audio source, which is looked
 * up once, on the first frame.
 */
#include "character/object_play_sound.h"

#include "engine/audio/audio_source.h"
#include "state/prefs_save.h"

namespace {
constexpr float kMinPitch = 1.0f;
constexpr float kMaxPitch = 1.1f;
}  // namespace

void ObjectPlaySound::OnFirstFrame() {
  AudioSrc = Object().Get<eng::AudioSource>();
}

void ObjectPlaySound::PlaySound(int i) {
  eng::AudioSource* source = AudioSrc.get();
  // A refused call returns before the source is touched, so a clip already playing goes on
  // undisturbed.
  if (!PrefsSave::IsSound || !source || i < 0 || i >= static_cast<int>(ListOfClips.size())) return;
  source->clip = ListOfClips[i];
  source->pitch = GetEngine().Rng().Range(kMinPitch, kMaxPitch);
  source->Play();
}

std::span<const eng::MessageEntry> ObjectPlaySound::Messages() const {
  static const eng::MessageEntry entries[] = {eng::Message("PlaySound", &ObjectPlaySound::PlaySound)};
  return entries;
}
