// The real house with the talk-back: a fed microphone, a host that holds the microphone permission,
// the sound switch off and the music group silent so that the pet's answer plays alone, and the mixer
// rendered every frame as the platform does.
#pragma once

#include <vector>

#include "content/scene_fixture.h"
#include "engine/audio/fed_microphone.h"
#include "talk/audio_player.h"
#include "talk/audio_recorder.h"
#include "talk/scene_control.h"
#include "voice_fixture.h"

namespace talk_test {

class PermittingHost : public scene_test::RecordingHost {
 public:
  bool CallBool(const std::string& method) override {
    calls.emplace_back(method, "");
    return method == "HasAudioRecordingPremission";
  }
};

class HouseTalk : public scene_test::SceneTest {
 protected:
  static constexpr int kOutRate = 48000;

  void SetUp() override;
  // The house started, then `sound` fed to a microphone opened afresh by the loop.
  void ListenTo(std::vector<float> sound);
  // Steps `seconds` of frames, rendering the mixer after each into `played` (mono).
  void Play(double seconds);

  AudioRecorder& Recorder() { return *E().FindComponent<AudioRecorder>(); }
  AudioPlayer& Player() { return *E().FindComponent<AudioPlayer>(); }
  std::string PetState();
  // A press and a release where the runner's tap-object puts them.
  void TapAsAFinger(const std::string& name);

  eng::FedMicrophone mic{{}, kRate};
  PermittingHost permitting;
  std::vector<float> played;
  bool keep_played = true;  // false: rendered and dropped (long runs)

 private:
  std::vector<float> block_;
};

}  // namespace talk_test
