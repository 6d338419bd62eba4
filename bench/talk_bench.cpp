// The talk-back's costs: the recorder's frame while it listens (the capture moved in, the gate's
// spectrum of the newest 2048 samples), and the pitch shift of a 3 s take, with its latency.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <numbers>
#include <vector>

#include "bench_support.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/fed_microphone.h"
#include "engine/audio/pitch_shift.h"
#include "engine/engine.h"
#include "engine/store/pref_store.h"
#include "talk/audio_recorder.h"

namespace {

constexpr int kRate = 44100;

std::vector<float> Tone(double seconds, int rate) {
  std::vector<float> out(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < out.size(); ++i)
    out[i] = 0.1f * static_cast<float>(std::sin(2 * std::numbers::pi * 150 * static_cast<double>(i) / rate));
  return out;
}

// One frame of the recorder alone, listening (the engine's own frame around it is the house's cost).
void BM_RecorderFrame(benchmark::State& state) {
  auto dir = std::filesystem::temp_directory_path() / "petgame-talk-bench";
  std::filesystem::remove_all(dir);
  bench::SilentLog log;
  bench::NoAssets assets;
  eng::ManualClock clock(1780315200LL * 1000000);
  auto prefs = eng::PrefStore::Open((dir / "prefs.db").string(), log);
  prefs->SetInt("IsTutorial", 1);
  eng::FedMicrophone mic(std::vector<float>(kRate * 3600, 0.0f), kRate);  // an hour of quiet
  eng::EngineServices s = bench::Services(log, clock, assets);
  s.prefs = prefs.get();
  s.microphone = &mic;
  {
    eng::Engine engine(s);
    engine.RegisterScene("Main", [](eng::Engine& e) { e.CreateObject("Talk")->Add<AudioRecorder>(); });
    engine.LoadScene("Main");
    eng::FrameInput input;
    input.dt = 1.0 / 30;
    engine.Step(input);
    AudioRecorder* recorder = engine.FindComponent<AudioRecorder>();
    recorder->StartRecording();
    for (int i = 0; i < 5; ++i) engine.Step(input);
    for (auto _ : state) recorder->OnFrame();
    state.counters["listening"] = recorder->State() == RecordingState::Sleep;
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RecorderFrame)->Unit(benchmark::kMicrosecond);

// A 3 s take through the voice's pitch shift, in the mixer's blocks of a 30 Hz frame.
void BM_PitchShiftThreeSeconds(benchmark::State& state) {
  constexpr int kOut = eng::AudioSystem::kSampleRate, kBlock = kOut / 30;
  const std::vector<float> mono = Tone(3, kOut);
  std::vector<float> block(2 * kBlock);
  eng::PitchShift shift(6, kOut);
  for (auto _ : state) {
    shift.Clear();
    for (size_t at = 0; at + kBlock <= mono.size(); at += kBlock) {
      for (int i = 0; i < kBlock; ++i) block[2 * i] = block[2 * i + 1] = mono[at + i];
      shift.Process(block.data(), kBlock);
    }
    benchmark::DoNotOptimize(block.data());
  }
  state.counters["x_real_time"] =
      benchmark::Counter(3.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["latency_ms"] = shift.LatencySeconds() * 1000;
}
BENCHMARK(BM_PitchShiftThreeSeconds)->Unit(benchmark::kMillisecond);

}  // namespace
