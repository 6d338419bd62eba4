/*
 * Creates one object holding a SoundManager, its pool of child audio sources, named Source0 to
 * Source3, and its clip library.
 */
#include "content/sounds.h"

#include <string>

#include "character/sound_manager.h"
#include "engine/audio/audio_source.h"

namespace content {

// The returned component lives on the "Sounds" object, so the caller does not own it.
SoundManager* HouseSounds(eng::Engine& e, bool bathroom) {
  eng::GameObject* root = e.CreateObject("Sounds");
  auto* sounds = root->Add<SoundManager>();
  // SoundManager fills clip, pitch and volume at every play.
  for (int s = 0; s < kSoundSources; ++s)
    sounds->ListOfSources.push_back(
        e.CreateObject("Source" + std::to_string(s), root)->Add<eng::AudioSource>());
  sounds->GlobalSounds = AudioScriptable::Load(e, "GlobalSounds");
  if (bathroom) sounds->BathroomSounds = AudioScriptable::Load(e, "BathroomSounds");
  return sounds;
}

}  // namespace content
