// The pet's voice: one library per category; the pet's clips call these at set frames. Silent while a
// screen is open (UIManager::InUI, in UiFlags) or the sound switch (PrefsSave::IsSound) is off.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"
#include "services/audio_scriptable.h"

namespace eng {
class AudioSource;
}

class CharacterAudio : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> AudioSrc;  // the pet's sources (muted while out of sight)
  // One library per category ("Pet." + the field's name in assets/sounds/libraries.json).
  std::shared_ptr<AudioScriptable> GlobalSounds, Birthday, FxCharacter, KitchenCharacter, WcIddleCharacter,
      Normal, Wardrobe, Shower, Eat, Sleepy, Sleep, WcGo, RandomSound;

  // --- run time ---------------------------------------------------------------------------------
  int FreeSource = -1;  // the source chosen last; -1 while searching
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
  void PlayEat(int i);    // a bad index logs "What: " and the index
  void PlaySleep(int i);  // a failure logs "Sound: " and the index
  void PlayWcGo(int i);   // a failure logs "sound: " and the index
  // The random library's clips in turn (1, 2, ... from lastone), only while the seesaw allows it.
  void PlayRandomSound();
  void StopAll();

  std::span<const eng::MessageEntry> Messages() const override;

 private:
  bool Silent() const;
  // Clip i of the library on the chosen source; false when there is no such clip or no source.
  bool Play(const std::shared_ptr<AudioScriptable>& library, int i);
  void PlayOrLog(const std::shared_ptr<AudioScriptable>& library, int i, const char* problem);
};
