// A sound of its own for a single object, played by the object's animation or button.
#pragma once

#include <memory>
#include <vector>

#include "engine/engine.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class ObjectPlaySound : public eng::Component {
 public:
  // --- editor fields ----------------------------------------------------------------------------
  std::vector<std::shared_ptr<eng::AudioClip>> ListOfClips;  // what PlaySound(i) plays

  // --- run time ---------------------------------------------------------------------------------
  eng::Ref<eng::AudioSource> AudioSrc;  // the object's own source, taken at its first frame

  // Clip i at a pitch from 1 to 1.1; a bad index or a missing source plays nothing. Silent while the
  // sound switch is off.
  void PlaySound(int i);

  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;
};
