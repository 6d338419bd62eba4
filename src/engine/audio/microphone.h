// The microphone as the engine sees it: the platform lists the capture devices and opens a capture
// that fills a CaptureClip when pumped, on the game's thread (no device thread writes into it).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/capture_clip.h"

namespace eng {

struct RateRange {
  int lowest = 0;  // samples per second; 0 and 0: the device takes any rate
  int highest = 0;
};

class Microphone {
 public:
  virtual ~Microphone() = default;
  // The capture devices by name; empty when there is none.
  virtual std::vector<std::string> Devices() = 0;
  virtual RateRange Rates(const std::string& device) = 0;
  // Opens the device, mono at `rate`, into a new clip holding `ring_seconds`; the one already open on
  // that device when it is open at that rate. None when the device cannot be opened (logged).
  virtual std::shared_ptr<CaptureClip> Start(const std::string& device, double ring_seconds, int rate) = 0;
  // Moves what the open capture delivered into its clip; `dt` is the frame's real seconds. Once a
  // frame, by whoever listens.
  virtual void Pump(double dt) = 0;
  // Closes the device; its clip keeps what it holds and grows no more.
  virtual void End(const std::string& device) = 0;
};

}  // namespace eng
