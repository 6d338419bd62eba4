// The sound device: the engine's mix, rendered each frame and queued to SDL (no callback thread
// touches the engine). Without a device the game runs silent.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/audio_system.h"
#include "engine/services.h"

namespace plat {

enum class AudioMode {
  Silent,      // no device: the mix is rendered and dropped, so its timeline still moves
  RenderOnly,  // SDL's dummy driver: the same, with a device open
  Realtime,    // a real device: the queue is kept between the low and high water marks
  Record,      // SDL's disk driver: everything is queued, to play out in real time into a file
};

class AudioOut {
 public:
  static constexpr double kLowWaterSeconds = 0.040;
  static constexpr double kHighWaterSeconds = 0.150;
  static constexpr double kRecordCapSeconds = 120;  // queued ahead at most; past it audio is dropped

  // Never null: when no device opens, one line goes to the log and the result runs silent.
  static std::unique_ptr<AudioOut> Open(eng::AudioSystem& audio, eng::Log& log);
  ~AudioOut();
  AudioOut(const AudioOut&) = delete;
  AudioOut& operator=(const AudioOut&) = delete;

  // Renders about dt seconds of the mix and queues what the mode wants. Call once a frame.
  void Pump(double dt);
  // Waits, at most max_seconds, until the queue has played out, then closes the device (a
  // recording ends with the game's last sound). Call at quit.
  void Drain(double max_seconds);
  AudioMode Mode() const { return mode_; }
  // Paused, the device stops and Pump renders nothing; what was queued for real time is dropped,
  // and the time paused is owed nothing on resume.
  void SetPaused(bool paused);
  bool Paused() const { return paused_; }

 private:
  AudioOut(eng::AudioSystem& audio, eng::Log& log);
  int QueuedFrames() const;
  void RenderFrames(int frames, bool queue);
  void Close();

  eng::AudioSystem& audio_;
  eng::Log& log_;
  bool subsystem_ = false;
  uint32_t device_ = 0;
  AudioMode mode_ = AudioMode::Silent;
  int rate_;
  double owed_frames_ = 0;  // fractions of a frame carried to the next Pump
  bool paused_ = false;
  bool told_dropping_ = false;
  std::vector<float> buffer_;
};

// Frames to queue now in a real-time device: those due, topped up to `low` after an underrun,
// trimmed so the queue stays within `high`.
int FramesToQueue(int due, int queued, int low, int high);

}  // namespace plat
