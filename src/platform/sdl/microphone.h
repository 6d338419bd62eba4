// The microphone through SDL's audio capture: mono 32-bit float at the rate asked (SDL converts from
// what the device gives), queued by SDL and moved into the engine's capture clip on the game's thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/microphone.h"
#include "engine/services.h"

namespace plat {

enum class CapturePace {
  Realtime,  // the window: each pump takes what the device has delivered
  // The headless runner: each pump takes exactly dt * rate samples, waiting for them (bounded) once
  // the device has started to deliver; SDL's dummy driver, whose capture is real-time silence, is
  // never waited on. Deterministic, and faster than real time with the disk driver.
  Frames,
};

class SdlMicrophone final : public eng::Microphone {
 public:
  static constexpr double kMaxQueuedSeconds = 1;  // paced: the device is paused beyond this
  // Paced: the longest wait for one pump's samples, and for the first sample over all pumps.
  static constexpr double kWaitSeconds = 0.5;

  SdlMicrophone(eng::Log& log, CapturePace pace);
  ~SdlMicrophone() override;
  SdlMicrophone(const SdlMicrophone&) = delete;
  SdlMicrophone& operator=(const SdlMicrophone&) = delete;

  std::vector<std::string> Devices() override;
  eng::RateRange Rates(const std::string&) override { return {}; }  // SDL converts from any rate
  std::shared_ptr<eng::CaptureClip> Start(const std::string& device, double ring_seconds, int rate) override;
  void Pump(double dt) override;
  void End(const std::string& device) override;

 private:
  int QueuedSamples() const;
  void Take(int samples);
  void PumpPaced(double dt);

  eng::Log& log_;
  CapturePace pace_;
  bool subsystem_ = false;
  bool silent_driver_ = false;  // SDL's dummy driver
  uint32_t device_ = 0;
  std::string name_;
  std::shared_ptr<eng::CaptureClip> clip_;
  bool delivered_ = false;      // the open device has delivered a sample
  double first_wait_left_ = 0;  // paced: real seconds left to wait for the first sample
  bool paused_ = false;
  double owed_ = 0;  // paced: fractions of a sample carried to the next pump
  std::vector<float> block_;
};

}  // namespace plat
