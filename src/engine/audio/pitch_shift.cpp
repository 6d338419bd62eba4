#include "engine/audio/pitch_shift.h"

#include <soundtouch/SoundTouch.h>

#include <algorithm>

namespace eng {
namespace {

constexpr int kChannels = 2;
// Output frames held back beyond SoundTouch's own latency: its output comes in batches, and the
// cushion keeps a batch that arrives a little late from leaving a gap.
constexpr int kCushionFrames = 2048;

}  // namespace

struct PitchShift::Impl {
  soundtouch::SoundTouch touch;
  int rate;
  bool flowing = false;  // the cushion is built: output runs continuously
};

PitchShift::PitchShift(double semitones, int sample_rate) : impl_(std::make_unique<Impl>()) {
  impl_->rate = sample_rate;
  impl_->touch.setChannels(kChannels);
  impl_->touch.setSampleRate(static_cast<unsigned>(sample_rate));
  impl_->touch.setPitchSemiTones(semitones);
  impl_->touch.setTempo(1.0);
}

PitchShift::~PitchShift() = default;

void PitchShift::Process(float* stereo, int frames) {
  soundtouch::SoundTouch& touch = impl_->touch;
  touch.putSamples(stereo, static_cast<unsigned>(frames));
  if (!impl_->flowing && static_cast<int>(touch.numSamples()) >= frames + kCushionFrames)
    impl_->flowing = true;
  if (!impl_->flowing) {
    std::fill(stereo, stereo + kChannels * frames, 0.0f);
    return;
  }
  const int got = static_cast<int>(touch.receiveSamples(stereo, static_cast<unsigned>(frames)));
  if (got < frames) {  // ran dry: silence until the cushion is built again
    std::fill(stereo + kChannels * got, stereo + kChannels * frames, 0.0f);
    impl_->flowing = false;
  }
}

void PitchShift::Clear() {
  impl_->touch.clear();
  impl_->flowing = false;
}

double PitchShift::LatencySeconds() const {
  auto& touch = const_cast<soundtouch::SoundTouch&>(impl_->touch);
  return static_cast<double>(touch.getSetting(SETTING_INITIAL_LATENCY) + kCushionFrames) / impl_->rate;
}

double PitchShift::TailSeconds() const {
  return LatencySeconds() + 0.1;
}

}  // namespace eng
