/*
 * Turns the time passed in each frame into samples of the engine's mix and hands them to SDL's
 * queue. Open chooses the mode from SDL's driver, and that mode decides whether Pump queues the
 * rendered sound, drops it, or fits the amount to what is already queued. The mix is rendered on
 * the thread that calls Pump.
 */
#include "platform/sdl/audio_out.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

namespace plat {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerFrame = kChannels * sizeof(float);
constexpr int kChunkFrames = 4096;   // rendered at a time
constexpr int kDeviceFrames = 1024;  // SDL's buffer: about 21 ms at 48 kHz

}  // namespace

// With low 1920 and high 7200, 800 due on a queue of 500 becomes 1420, which refills it to 1920;
// on a queue of 7000 only 200 fit. A queue already past high gets 0, and the inner max keeps the
// clamp's upper bound from falling below its lower one.
int FramesToQueue(int due, int queued, int low, int high) {
  int frames = std::max(due, low - queued);
  return std::clamp(frames, 0, std::max(0, high - queued));
}

AudioOut::AudioOut(eng::AudioSystem& audio, eng::Log& log)
    : audio_(audio), log_(log), rate_(audio.SampleRate()) {}

std::unique_ptr<AudioOut> AudioOut::Open(eng::AudioSystem& audio, eng::Log& log) {
  std::unique_ptr<AudioOut> out(new AudioOut(audio, log));
  out->subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (out->subsystem_) {
    SDL_AudioSpec want{};
    want.freq = out->rate_;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = kDeviceFrames;
    // No allowed changes: SDL converts to what the device plays, the queue stays in our format.
    out->device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
  }
  // Catches both a failed subsystem and a failed device, as device_ stays 0 in either case.
  if (out->device_ == 0) {
    log.Line(std::string("No sound device, running silent: ") + SDL_GetError());
    return out;
  }
  std::string driver = SDL_GetCurrentAudioDriver();
  out->mode_ = driver == "dummy"  ? AudioMode::RenderOnly
               : driver == "disk" ? AudioMode::Record
                                  : AudioMode::Realtime;
  // SDL opens a device paused, so without this the queue would never play.
  SDL_PauseAudioDevice(out->device_, 0);
  return out;
}

AudioOut::~AudioOut() {
  Close();
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioOut::Close() {
  // May run twice, after Drain and again from the destructor; the zeroed device makes the second
  // call harmless.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  device_ = 0;
  mode_ = AudioMode::Silent;
}

int AudioOut::QueuedFrames() const {
  return device_ ? static_cast<int>(SDL_GetQueuedAudioSize(device_) / kBytesPerFrame) : 0;
}

void AudioOut::RenderFrames(int frames, bool queue) {
  while (frames > 0) {
    int n = std::min(frames, kChunkFrames);
    buffer_.resize(static_cast<size_t>(n) * kChannels);
    audio_.Render(buffer_.data(), n);
    if (queue) SDL_QueueAudio(device_, buffer_.data(), static_cast<Uint32>(n * kBytesPerFrame));
    frames -= n;
  }
}

void AudioOut::SetPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  owed_frames_ = 0;
  if (device_ == 0) return;
  // Only the real-time queue is cleared; a recording keeps what it has queued.
  if (paused && mode_ == AudioMode::Realtime) SDL_ClearQueuedAudio(device_);
  SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

void AudioOut::Pump(double dt) {
  if (paused_) return;
  // At 48 kHz a dt of 0.0163 s owes 782.4 frames: 782 are due now and 0.4 is carried over, so
  // rounding does not build up into drift.
  owed_frames_ += std::max(0.0, dt) * rate_;
  int due = static_cast<int>(owed_frames_);
  owed_frames_ -= due;
  switch (mode_) {
    case AudioMode::Silent:
    case AudioMode::RenderOnly:
      RenderFrames(due, false);
      break;
    case AudioMode::Realtime: {
      int queued = QueuedFrames();
      RenderFrames(FramesToQueue(due, queued, static_cast<int>(kLowWaterSeconds * rate_),
                                 static_cast<int>(kHighWaterSeconds * rate_)),
                   true);
      break;
    }
    case AudioMode::Record: {
      // The sound is rendered even without room, so the mix keeps its timeline. Room is checked on
      // each Pump, so queueing resumes once the queue has shrunk.
      bool room = QueuedFrames() + due <= kRecordCapSeconds * rate_;
      if (!room && !told_dropping_) {
        told_dropping_ = true;
        log_.Line("Sound is queued too far ahead of the recording; dropping sound from here");
      }
      RenderFrames(due, room);
      break;
    }
  }
}

void AudioOut::Drain(double max_seconds) {
  if (mode_ != AudioMode::Realtime && mode_ != AudioMode::Record) return;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(max_seconds);
  while (QueuedFrames() > 0 && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  // Closing waits for the buffer being played; an open device would go on with silence.
  Close();
}

}  // namespace plat
