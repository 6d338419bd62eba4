// The pet's voice: one library per category; the pet's clips call these at set frames.
#pragma once

#include <memory>
#include <vector>

#include "character/audio_scriptable.h"
#include "engine/engine.h"

namespace eng {
class AudioSource;
}

class CharacterAudio : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> AudioSrc;  // the pet's sources (muted while out of sight)
  std::shared_ptr<AudioScriptable> GlobalSounds, Birthday, FxCharacter, KitchenCharacter, WcIddleCharacter,
      Normal, Wardrobe, Shower, Eat, Sleepy, Sleep, WcGo, RandomSound;

  // --- run time ---------------------------------------------------------------------------------
  int FreeSource = -1;  // the source chosen last
  int lastone = 0;      // the last random clip

  void PlayGlobal(int i);
  void PlayBirthday(int i);
  void PlayFxCharacter(int i);
  void PlayKitchenCharacter(int i);
  void PlayWcIddleCharacter(int i);
  void PlayNormal(int i);
  void PlayWardrobe(int i);
  void PlayShower(int i);
  void PlaySleepy(int i);
  void PlayEat(int i);
  void PlaySleep(int i);
  void PlayWcGo(int i);
  void PlayRandomSound();
  void StopAll();

  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void Play(const std::shared_ptr<AudioScriptable>& library, int i);
};
