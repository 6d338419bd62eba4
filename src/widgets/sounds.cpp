#include "widgets/sounds.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "services/sound_manager.h"

namespace content {

SoundManager* HouseSounds(eng::Engine& e, bool bathroom) {
  eng::GameObject* root = e.CreateObject("Sounds");
  auto* sounds = root->Add<SoundManager>();
  // SoundManager fills clip, pitch and volume at every play.
  // Through the effects group: the settings' effects switch silences them.
  for (int s = 0; s < kSoundSources; ++s) {
    auto* source = e.CreateObject("Source" + std::to_string(s), root)->Add<eng::AudioSource>();
    source->output = &e.Audio().Group("Effects");
    sounds->ListOfSources.push_back(source);
  }
  sounds->GlobalSounds = AudioScriptable::Load(e, "GlobalSounds");
  if (bathroom) sounds->BathroomSounds = AudioScriptable::Load(e, "BathroomSounds");
  return sounds;
}

}  // namespace content
