// The noise-gated voice recorder: while the pet is idle in the house it listens to the microphone,
// starts a take when the sound gets loud (keeping 0.2 s from before), and hands the take over as a new
// clip once it has been quiet for two seconds (the last of them dropped). The capture stays open across
// takes; SceneControl closes it when talking is switched off, and removal closes it too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "talk/talk_events.h"

namespace eng {
class AudioClip;
class CaptureClip;
}  // namespace eng
class CharacterControll;

enum class RecordingState : int32_t { Stop = 0, Prepare = 1, Sleep = 2, Record = 3 };

class AudioRecorder : public eng::Component {
 public:
  static constexpr int kBands = 1024;  // the gate's spectrum: the newest 2 * kBands captured samples

  // --- editor fields ----------------------------------------------------------------------------
  // A frame is speech when its loudness (1000 x the mean band magnitude, rectangular window) is
  // strictly above this. Voiced speech at -20 dBFS RMS peaks at about 1.4 per syllable; white noise
  // reads about 0.13 at -50 dBFS and 0.4 at -40 dBFS.
  float noiseMin = 0.3f;
  int frequency = 44100;        // wanted sample rate, samples per second
  int timeForRecording = 20;    // seconds the capture ring holds; raised to maxTake + 2 when below it
  float timeForSilence = 2.0f;  // seconds of listening before a take may end
  float maxTake = 15;           // seconds: a longer take ends here and is handed over
  float startTimeout = 2;       // real seconds a start waits for the device's first sample
  eng::Ref<CharacterControll> character;  // the pet, who shows that it listens
  AudioRecorderEvent OnRecordingStart;    // listening has started (the first sample arrived)
  AudioRecorderClipEvent OnRecordingEnd;  // a take has ended: a new clip for the receiver

  // --- run time ---------------------------------------------------------------------------------
  float currentFrameAverage = 0;  // the current frame's loudness

  // Starts listening; false when there is no microphone. The state is Prepare until the device
  // delivers (Sleep then), or Stop again after startTimeout.
  bool StartRecording();
  // Ends listening; a take in progress of one sample or more is handed over first.
  void StopRecording();
  // Closes the capture device (StopRecording first).
  void EndCapture();
  bool CaptureOpen() const { return capture_ != nullptr; }
  float GetCurrentFrameAverage();
  // No menu open, the first-run tutorial done, the house alone, the pet awake.
  static bool ListeningAllowed();
  RecordingState State() const { return _state; }
  int Takes() const { return takes_; }
  double LastTakeSeconds() const { return last_take_seconds_; }

  void OnFrame() override;
  void OnDeactivate() override;

 private:
  int64_t Heard() const;  // samples captured since this listening started
  void Prepare();
  void Record();

  RecordingState _state = RecordingState::Stop;
  std::vector<float> _clipSampleData = std::vector<float>(kBands);
  std::vector<float> newest_ = std::vector<float>(2 * kBands);
  float _time = 0;         // seconds of the current quiet stretch
  int _frequency = 16000;  // the capture's rate, set at every start
  int64_t _startSample = 0;
  std::string _micName;
  std::shared_ptr<eng::CaptureClip> capture_;
  int64_t listen_start_ = 0;  // capture position when this listening started
  double prepare_time_ = 0;   // real seconds waited for the first sample
  int takes_ = 0;
  double last_take_seconds_ = 0;
};
