// The house's interface and effect sounds, played on the first idle source with a slightly random
// pitch. Silent while the sound switch (PrefsSave::IsSound) is off.
#pragma once

#include <memory>
#include <vector>

#include "character/audio_scriptable.h"
#include "engine/engine.h"

namespace eng {
class AudioSource;
}

class SoundManager : public eng::Component {
 public:
  static eng::Ref<SoundManager> instance;

  std::vector<eng::Ref<eng::AudioSource>> ListOfSources;
  std::shared_ptr<AudioScriptable> GlobalSounds;
  std::shared_ptr<AudioScriptable> BathroomSounds;

  // Class-wide shortcut the whole game uses: nothing when there is no live instance.
  static void PlayGlobal(int i, float delay = 0, float volumee = 1);
  void PlayGlobalOn(int i, float delay, float volumee);
  void PlayBathroom(int i, float delay);

  void OnCreate() override;
};

// The first source that is not playing; source 0 (cut off) when all are busy.
eng::AudioSource* ChooseSource(const std::vector<eng::Ref<eng::AudioSource>>& sources);
