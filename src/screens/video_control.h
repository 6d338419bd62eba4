// The tutorial video panel: plays the how-to-play video over the house with the music and effects
// silenced, and brings them back as the player set them. Shown once at the end of the intro and again
// from the settings panel's tutorial button.
#pragma once

#include <string>

#include "engine/engine.h"

namespace eng {
class Animator;
class MixerGroup;
class VideoPlayer;
}  // namespace eng

class VideoControl : public eng::Component {
 public:
  static eng::Ref<VideoControl> instance;

  // --- editor fields ----------------------------------------------------------------------------
  eng::Ref<eng::Animator> VideoPanel;     // the panel; states "Enter" and "Exit"
  eng::Ref<eng::VideoPlayer> Video;       // its isLooping is set by the callers
  std::string Default;                    // the clip to play; callers set UIManager::DefaultVideo
  eng::MixerGroup* SoundMixer = nullptr;  // the music's group ("Volume" in dB)
  eng::MixerGroup* FxMixer = nullptr;     // the effects' group
  eng::ObjectRef Finger;                  // pointer image over the video
  bool ShowFinger = false;                // the pointer image follows presses

  // --- working fields ---------------------------------------------------------------------------
  float beginning = 0;     // scaled game seconds at which playing began
  bool IsClicked = false;  // a press is held

  // 1 opens and plays, 0 closes. A clip that cannot be opened logs "Can't play video", leaves the house
  // as it was and goes on as a closed one-shot showing would; false then. Ignored while it is already
  // opening (1) or not showing (0).
  bool EDPanel(int i);
  bool IsShowing() const { return phase_ != Phase::Closed; }

  void OnCreate() override;
  void OnFrame() override;

 private:
  enum class Phase { Closed, Opening, Playing, Closing };
  eng::Routine EDPanell();
  eng::Routine Close();
  eng::Routine waitmethod();
  void RestoreMixers();
  void AfterOneShot();  // the first run goes on: the step tutorial, or the first birthday
  void Failed();

  Phase phase_ = Phase::Closed;
  eng::RoutineId watch_ = 0;
};
