// The mixer's cost: 32 sources playing at once (mono and stereo clips at 22.05, 44.1 and 48 kHz, pitches
// from 0.5 to 2, some muted, all through groups), one frame of the game's audio (1600 frames, 1/30 s).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "bench_support.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/engine.h"

namespace {

std::shared_ptr<eng::AudioClip> Tone(int channels, int rate, double hz) {
  const int frames = 3 * rate;
  auto clip = eng::AudioClip::Create("tone", frames, channels, rate);
  std::vector<float> samples(static_cast<size_t>(frames) * channels);
  for (size_t i = 0; i < samples.size(); ++i)
    samples[i] = 0.05f * static_cast<float>(std::sin(2 * std::numbers::pi * hz * (i / channels) / rate));
  clip->SetData(0, samples);
  return clip;
}

void BM_Render32SourcesOneFrame(benchmark::State& state) {
  bench::SilentLog log;
  eng::ManualClock clock;
  bench::NoAssets assets;
  eng::Engine engine(bench::Services(log, clock, assets));
  eng::AudioSystem& audio = engine.Audio();
  const int rates[] = {22050, 44100, 48000};
  const char* groups[] = {"Music", "Effects", "Voice"};
  for (int i = 0; i < 32; ++i) {
    auto* source = engine.CreateObject("source")->Add<eng::AudioSource>();
    source->clip = Tone(1 + i % 2, rates[i % 3], 200 + 40 * i);
    source->pitch = 0.5f + 1.5f * i / 31;
    source->loop = true;
    source->mute = i % 8 == 7;
    source->output = &audio.Group(groups[i % 3]);
    source->Play();
  }
  constexpr int kFrames = 1600;
  constexpr double kDt = 1.0 / 30;
  std::vector<float> out(2 * kFrames);
  audio.Update(kDt);
  for (auto _ : state) {
    audio.Update(kDt);  // the timeline moves on as in a game frame, so the render never has to jump
    audio.Render(out.data(), kFrames);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Render32SourcesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
