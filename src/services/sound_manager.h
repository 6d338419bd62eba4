// The house's interface and effect sounds, played on the first idle source with a slightly random
// pitch. Silent while the sound switch (PrefsSave::IsSound, held in SoundSwitch) is off.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "services/audio_scriptable.h"

namespace eng {
class AudioSource;
}

class SoundManager : public eng::Component {
 public:
  static eng::Ref<SoundManager> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> ListOfSources;  // the players, in the order they are tried
  std::shared_ptr<AudioScriptable> GlobalSounds;          // "GlobalSounds": clicks, purchases, switches
  std::shared_ptr<AudioScriptable> BathroomSounds;        // "BathroomSounds": water, toilet, teeth

  // Class-wide shortcut the whole game uses: nothing when there is no live instance.
  static void PlayGlobal(int i, float delay = 0, float volumee = 1);
  // Global clip i after `delay` real seconds at volume `volumee` (0..1); a bad index plays nothing.
  void PlayGlobalOn(int i, float delay, float volumee);
  // Bathroom clip i after `delay` real seconds; the source keeps the volume of its last use.
  void PlayBathroom(int i, float delay);

  void OnCreate() override;
};

// The first source that is not playing; source 0 (cut off) when all are busy. -1 / nullptr when the
// list holds no live source to use.
int ChooseSourceIndex(const std::vector<eng::Ref<eng::AudioSource>>& sources);
eng::AudioSource* ChooseSource(const std::vector<eng::Ref<eng::AudioSource>>& sources);
