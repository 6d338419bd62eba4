/*
 * Plays a given sound into a CaptureClip at the pace of the frames, with silence once it runs out.
 */
#include "engine/audio/fed_microphone.h"

#include <algorithm>

namespace eng {

std::vector<std::string> FedMicrophone::Devices() {
  if (!present) return {};
  return {kName};
}

std::shared_ptr<CaptureClip> FedMicrophone::Start(const std::string& device, double ring_seconds, int rate) {
  if (!present || device != kName || rate != rate_) return nullptr;
  // An open capture is shared as it is, so `ring_seconds` has no effect on it.
  if (clip_ && clip_->SampleRate() == rate) return clip_;
  ++starts;
  clip_ = std::make_shared<CaptureClip>(rate, ring_seconds);
  cursor_ = 0;
  owed_ = 0;
  return clip_;
}

void FedMicrophone::Pump(double dt) {
  if (!clip_ || !delivers) return;
  // At 16000 Hz and 1/60 s, 266.67 samples are owed: 266 go now, and the rest makes the next Pump
  // 267.
  owed_ += std::max(0.0, dt) * rate_;
  const size_t n = static_cast<size_t>(owed_);
  owed_ -= static_cast<double>(n);
  block_.assign(n, 0.0f);
  // cursor_ runs on past the sound's end; capping it keeps the unsigned subtraction from wrapping.
  const size_t from_sound = std::min(n, sound_.size() - std::min(cursor_, sound_.size()));
  std::copy_n(sound_.begin() + static_cast<std::ptrdiff_t>(std::min(cursor_, sound_.size())), from_sound,
              block_.begin());
  cursor_ += n;
  clip_->Append(block_);
}

void FedMicrophone::End(const std::string&) {
  clip_.reset();
}

}  // namespace eng
