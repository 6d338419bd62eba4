#include "platform/sdl/microphone.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

namespace plat {
namespace {

constexpr int kDeviceSamples = 4096;  // SDL's capture buffer: about 93 ms at 44.1 kHz

}  // namespace

SdlMicrophone::SdlMicrophone(eng::Log& log, CapturePace pace) : log_(log), pace_(pace) {
  subsystem_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (!subsystem_) return;
  const char* driver = SDL_GetCurrentAudioDriver();
  silent_driver_ = driver && std::string(driver) == "dummy";
}

SdlMicrophone::~SdlMicrophone() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlMicrophone::Devices() {
  std::vector<std::string> names;
  if (!subsystem_) return names;
  const int count = SDL_GetNumAudioDevices(1);
  for (int i = 0; i < count; ++i) {
    const char* name = SDL_GetAudioDeviceName(i, 1);
    names.push_back(name ? name : "");
  }
  return names;
}

std::shared_ptr<eng::CaptureClip> SdlMicrophone::Start(const std::string& device, double ring_seconds,
                                                       int rate) {
  if (!subsystem_) return nullptr;
  if (device_ && clip_ && name_ == device && clip_->SampleRate() == rate) return clip_;
  End(name_);
  SDL_AudioSpec want{};
  want.freq = rate;
  want.format = AUDIO_F32SYS;
  want.channels = 1;
  want.samples = kDeviceSamples;
  // No allowed changes: SDL converts whatever the device gives to what we asked.
  device_ = SDL_OpenAudioDevice(device.empty() ? nullptr : device.c_str(), 1, &want, nullptr, 0);
  if (!device_) {
    log_.Line("Microphone " + device + " could not be opened: " + SDL_GetError());
    return nullptr;
  }
  name_ = device;
  clip_ = std::make_shared<eng::CaptureClip>(rate, ring_seconds);
  delivered_ = false;
  first_wait_left_ = kWaitSeconds;
  paused_ = false;
  owed_ = 0;
  SDL_PauseAudioDevice(device_, 0);
  return clip_;
}

void SdlMicrophone::End(const std::string&) {
  if (device_) SDL_CloseAudioDevice(device_);
  device_ = 0;
  clip_.reset();
}

int SdlMicrophone::QueuedSamples() const {
  return static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
}

void SdlMicrophone::Take(int samples) {
  block_.resize(samples);
  const Uint32 bytes = SDL_DequeueAudio(device_, block_.data(), static_cast<Uint32>(samples * sizeof(float)));
  block_.resize(bytes / sizeof(float));
  if (!block_.empty()) delivered_ = true;
  clip_->Append(block_);
}

void SdlMicrophone::Pump(double dt) {
  if (!device_ || !clip_) return;
  if (pace_ == CapturePace::Realtime) {
    Take(QueuedSamples());
    return;
  }
  PumpPaced(dt);
}

void SdlMicrophone::PumpPaced(double dt) {
  owed_ += std::max(0.0, dt) * clip_->SampleRate();
  const int due = static_cast<int>(owed_);
  owed_ -= due;
  if (silent_driver_) {  // its capture is silence in real time: never waited on
    SDL_ClearQueuedAudio(device_);
    block_.assign(due, 0.0f);
    delivered_ = true;
    clip_->Append(block_);
    return;
  }
  // Each pump waits for its samples; before the first one arrives the device has one wait in all, so a
  // start that never delivers cannot stall the frames (the recorder gives up on it).
  const double bound = delivered_ ? kWaitSeconds : first_wait_left_;
  const auto start = std::chrono::steady_clock::now();
  const auto deadline = start + std::chrono::duration<double>(bound);
  while (QueuedSamples() < due && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (!delivered_)
    first_wait_left_ -= std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  Take(std::min(due, QueuedSamples()));
  // Held while a second is queued: the frames take it at their own pace.
  const bool full = QueuedSamples() > kMaxQueuedSeconds * clip_->SampleRate();
  if (full != paused_) {
    SDL_PauseAudioDevice(device_, full ? 1 : 0);
    paused_ = full;
  }
}

}  // namespace plat
