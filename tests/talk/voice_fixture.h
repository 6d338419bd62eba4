// Test voices and a house with the recorder listening to a fed microphone.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/audio/fed_microphone.h"
#include "support/engine_fixture.h"
#include "talk/audio_recorder.h"

namespace talk_test {

constexpr int kRate = 44100;

// A voiced, syllabic sound: harmonics of a gliding 150 Hz pitch, four syllables a second, at `rms`.
std::vector<float> Speech(double seconds, float rms);
std::vector<float> Noise(double seconds, float rms, uint32_t seed = 7);
std::vector<float> Silence(double seconds);
std::vector<float> Join(std::initializer_list<std::vector<float>> parts);
float DbToRms(float dbfs);

class RecorderTest : public test::EngineTest {
 protected:
  void SetUp() override;
  // The house scene with one recorder, its takes collected.
  void BuildHouse();
  AudioRecorder& Recorder() { return *recorder_; }

  eng::FedMicrophone mic{{}, kRate};
  std::vector<std::shared_ptr<eng::AudioClip>> takes;
  int starts_heard = 0;

 private:
  eng::Ref<AudioRecorder> recorder_;
};

}  // namespace talk_test
