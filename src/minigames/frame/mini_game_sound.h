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
  static constexpr float kFadeSeconds = 10;  // real seconds per unit of volume while fading in

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<MiniGameSound> instance;

  // --- editor fields ----------------------------------------------------------------------------
  std::vector<eng::Ref<eng::AudioSource>> AudioSrc;          // sources for effects
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfClips;  // the effects, by the game's numbers

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<eng::AudioSource> Me;  // the source on this object (the music), fading in
  float NewVolume = 0;            // its volume as set in the editor

  // Effect `i` on the first free source (source 0 when all play), pitch 1 to 1.1, after `delay` real
  // seconds, on the live instance (nothing without one, for a number not in the list, or sound off).
  static void PlaySound(int i, float delay);
  void PlaySoundOn(int i, float delay);

  void OnCreate() override;
  void OnFrame() override;
};
