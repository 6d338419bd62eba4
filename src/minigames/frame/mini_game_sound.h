// The games' sound player: numbered effects from a list (each play on a free source, a little higher
// or lower), and the game's music on the component's own source, fading in over real time.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

class MiniGameSound : public eng::Component {
 public:
  static constexpr float kMinPitch = 1, kMaxPitch = 1.1f;
  static constexpr double kFadeSeconds = 10;  // real seconds per unit of volume while fading in

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<MiniGameSound> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> AudioSrc;          // sources for effects
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfClips;  // the effects, by the game's numbers

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<eng::AudioSource> Me;  // the source on this object (the music), fading in
  float NewVolume = 0;            // its volume as set in the editor

  // Plays effect `i` after `delay` real seconds (nothing for a number not in the list, or sound off).
  void PlaySound(int i, float delay);
  static void Play(int i, float delay = 0);  // on the live instance, if any

  void OnCreate() override;
  void OnFrame() override;
};
