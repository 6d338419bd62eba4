// A microphone that hears a sound it is given, paced by the frames: each Pump adds exactly
// dt * rate samples, the sound first, silence after it. Every start hears the sound from its
// beginning, as a recorded voice fed to a device does. For tests, benchmarks and tools.
#pragma once

#include <vector>

#include "engine/audio/microphone.h"

namespace eng {

class FedMicrophone final : public Microphone {
 public:
  static constexpr const char* kName = "Fed microphone";

  // Mono samples at `rate`.
  FedMicrophone(std::vector<float> sound, int rate) : sound_(std::move(sound)), rate_(rate) {}

  bool present = true;   // false: no device is listed
  bool delivers = true;  // false: the device opens and never delivers a sample
  int starts = 0;        // opens of the device so far

  std::vector<std::string> Devices() override;
  RateRange Rates(const std::string&) override { return {rate_, rate_}; }
  std::shared_ptr<CaptureClip> Start(const std::string& device, double ring_seconds, int rate) override;
  void Pump(double dt) override;
  void End(const std::string& device) override;

  bool IsOpen() const { return clip_ != nullptr; }
  // Replaces the sound; the next start hears it from its beginning.
  void Feed(std::vector<float> sound) { sound_ = std::move(sound); }

 private:
  std::vector<float> sound_;
  int rate_;
  std::shared_ptr<CaptureClip> clip_;
  size_t cursor_ = 0;
  double owed_ = 0;  // fractions of a sample carried to the next Pump
  std::vector<float> block_;
};

}  // namespace eng
