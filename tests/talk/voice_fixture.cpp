/*
 * Generates test sounds at 44100 Hz and sets up an engine whose microphone the test feeds. SetUp
 * installs the microphone, then BuildHouse loads a scene with a single recorder whose events fill
 * `takes` and `starts_heard`; Recorder() can be used only after that.
 */
#include "voice_fixture.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/audio/audio_clip.h"
#include "engine/store/pref_store.h"

namespace talk_test {

std::vector<float> Speech(double seconds, float rms) {
  const int n = static_cast<int>(seconds * kRate);
  std::vector<float> out(n);
  double phase = 0, sum = 0;
  for (int i = 0; i < n; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // Adding up the phase keeps the wave unbroken while the pitch glides between 130 and 170 Hz.
    phase += 2 * std::numbers::pi * (150 + 20 * std::sin(2 * std::numbers::pi * 0.7 * t)) / kRate;
    double v = 0;
    for (int h = 1; h <= 12; ++h) v += std::sin(h * phase) / h;
    const double syllable = 0.55 - 0.45 * std::cos(2 * std::numbers::pi * 4 * t);
    out[i] = static_cast<float>(v * syllable);
    sum += out[i] * out[i];
  }
  // Scales by the RMS of the whole sound, the quiet between syllables included, so peaks lie above
  // `rms`. With no samples the scale is 0, which avoids dividing by zero.
  const float scale = n ? rms / static_cast<float>(std::sqrt(sum / n)) : 0;
  for (float& s : out) s *= scale;
  return out;
}

std::vector<float> Noise(double seconds, float rms, uint32_t seed) {
  std::mt19937 rng(seed);
  std::normal_distribution<float> gauss(0, rms);
  std::vector<float> out(static_cast<size_t>(seconds * kRate));
  for (float& s : out) s = gauss(rng);
  return out;
}

std::vector<float> Silence(double seconds) {
  return std::vector<float>(static_cast<size_t>(seconds * kRate));
}

std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
  std::vector<float> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

float DbToRms(float dbfs) {
  return std::pow(10.0f, dbfs / 20);
}

void RecorderTest::SetUp() {
  engine_microphone = &mic;
  EngineTest::SetUp();
  // Prefs are written once the base SetUp has run; 1 is the value a finished tutorial leaves.
  prefs->SetInt("IsTutorial", 1);
}

void RecorderTest::BuildHouse() {
  E().RegisterScene("Main", [this](eng::Engine& e) {
    recorder_ = e.CreateObject("Recorder")->Add<AudioRecorder>();
    recorder_->OnRecordingEnd.Connect(
        this, [this](std::shared_ptr<eng::AudioClip> clip) { takes.push_back(clip); });
    recorder_->OnRecordingStart.Connect(this, [this] { ++starts_heard; });
  });
  E().LoadScene("Main");
  Step(1);
}

}  // namespace talk_test
