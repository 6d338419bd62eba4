#include "talk/audio_recorder.h"

#include <algorithm>
#include <cmath>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/capture_clip.h"
#include "engine/audio/microphone.h"
#include "engine/audio/spectrum.h"
#include "engine/store/pref_store.h"
#include "screens/ui_manager.h"
#include "state/value_manager.h"
#include "talk/scene_control.h"

namespace {

constexpr double kPreRoll = 0.2;     // seconds kept from before the onset
constexpr float kQuietToEnd = 2.0f;  // seconds of quiet that end a take
constexpr int kMinRate = 100;        // the lowest rate a device's range is taken to start at
constexpr double kRingMargin = 2;    // seconds the ring holds beyond the longest take

}  // namespace

bool AudioRecorder::ListeningAllowed() {
  eng::Engine& e = eng::Current();
  return !UIManager::InUI && e.Prefs().GetInt("IsTutorial", 0) == 1 && e.SceneCount() == 1 &&
         !ValueManager::IsSleeping;
}

int64_t AudioRecorder::Heard() const {
  return capture_ ? capture_->Position() - listen_start_ : 0;
}

bool AudioRecorder::StartRecording() {
  eng::Microphone* mic = GetEngine().Mic();
  std::vector<std::string> devices = mic ? mic->Devices() : std::vector<std::string>{};
  if (devices.empty()) {
    GetEngine().LogLine("Microphone was not find");
    return false;
  }
  _micName = devices.front();
  _state = RecordingState::Prepare;
  eng::RateRange rates = mic->Rates(_micName);
  if (rates.lowest == 0 && rates.highest == 0) {
    _frequency = frequency;  // any rate
  } else {
    const int lowest = std::max(kMinRate, rates.lowest), highest = std::max(kMinRate, rates.highest);
    _frequency = frequency < lowest ? lowest : frequency > highest ? highest : frequency;
  }
  if (!capture_ || capture_->SampleRate() != _frequency) {
    if (capture_) mic->End(_micName);
    const double ring = std::max<double>(timeForRecording, maxTake + kRingMargin);
    capture_ = mic->Start(_micName, ring, _frequency);
  }
  if (!capture_) {  // the platform said why
    _state = RecordingState::Stop;
    return false;
  }
  listen_start_ = capture_->Position();
  prepare_time_ = 0;
  _time = 0;
  return true;
}

void AudioRecorder::StopRecording() {
  // Without a microphone there is nothing to stop; a capture that lost its device still stops.
  eng::Microphone* mic = GetEngine().Mic();
  if (!mic || (!capture_ && mic->Devices().empty())) return;
  // Only a take in progress is handed over: from any other state the span since _startSample is stale.
  const bool recording = _state == RecordingState::Record;
  _state = RecordingState::Stop;
  _time = 0;
  if (!recording || !capture_) return;
  const int64_t length = capture_->Position() - _frequency - _startSample;  // the quiet last second left out
  if (length < 1) return;
  std::vector<float> samples(static_cast<size_t>(length));
  if (!capture_->Read(_startSample, samples)) {
    GetEngine().LogLine("The take was longer than the capture holds; it is dropped");
    return;
  }
  auto clip = eng::AudioClip::Create("audio", static_cast<int>(length), 1, _frequency);
  clip->SetData(0, samples);
  ++takes_;
  last_take_seconds_ = clip->Length();
  OnRecordingEnd.Emit(std::move(clip));
}

void AudioRecorder::EndCapture() {
  StopRecording();
  _state = RecordingState::Stop;
  if (!capture_) return;
  if (eng::Microphone* mic = GetEngine().Mic()) mic->End(_micName);
  capture_.reset();
}

float AudioRecorder::GetCurrentFrameAverage() {
  if (!capture_) return 0;
  capture_->ReadNewest(newest_);
  eng::MagnitudeSpectrum(newest_, _clipSampleData, eng::Window::Rectangular);
  float sum = currentFrameAverage;
  for (float band : _clipSampleData) sum += std::abs(band);
  currentFrameAverage = sum / kBands * 1000;
  return currentFrameAverage;
}

// A start that the device never answers gives up, so the house never waits on it.
void AudioRecorder::Prepare() {
  if (Heard() >= 1) {
    _state = RecordingState::Sleep;
    OnRecordingStart.Emit();
    return;
  }
  prepare_time_ += GetEngine().Time().unscaled_delta;
  if (prepare_time_ <= startTimeout) return;
  // The device stays open (closing one that hangs can wait on it); the idle's next try looks again.
  GetEngine().LogLine("Microphone gave no sound; listening stopped");
  _state = RecordingState::Stop;
  SceneControl::isRec = false;
}

void AudioRecorder::Record() {
  if (currentFrameAverage > noiseMin) {
    _time = 0;
  } else {
    _time += static_cast<float>(GetEngine().Time().delta);
    if (_time > kQuietToEnd && Heard() > static_cast<int64_t>(timeForSilence * _frequency)) {
      StopRecording();
      return;
    }
  }
  // A long take ends at maxTake (the second after it is the one StopRecording leaves out).
  if (capture_->Position() - _startSample >= static_cast<int64_t>((maxTake + 1) * _frequency))
    StopRecording();
}

void AudioRecorder::OnFrame() {
  currentFrameAverage = 0;
  // The device stays open while talking is on: what it hears now is consumed, even when nobody listens.
  if (capture_)
    if (eng::Microphone* mic = GetEngine().Mic()) mic->Pump(GetEngine().Time().unscaled_delta);
  if (_state == RecordingState::Prepare) {
    Prepare();
    return;
  }
  if (!ListeningAllowed()) {
    if (SceneControl::isRec) {
      StopRecording();
      SceneControl::ClickButtonStop();
      if (CharacterControll* pet = character.get())
        if (eng::Animator* anim = pet->Anim.get()) anim->Play("CheckIddle");
    }
    return;
  }
  if (_state == RecordingState::Stop) return;
  GetCurrentFrameAverage();
  if (_state == RecordingState::Sleep && currentFrameAverage > noiseMin) {
    if (CharacterControll* pet = character.get()) pet->PlayAnim("ListenStart", 0.01f, 0, 0);
    _state = RecordingState::Record;
    _startSample =
        std::max(listen_start_, capture_->Position() - static_cast<int64_t>(_frequency * kPreRoll));
  }
  if (_state == RecordingState::Record) Record();
}

// A mini-game replacing the house removes the recorder: its capture ends with it, a take unheard.
void AudioRecorder::OnDeactivate() {
  _state = RecordingState::Stop;
  EndCapture();
  SceneControl::isRec = false;
}
