// Idle CPU of the house in the desktop loop (% of one core, the whole process: a GL driver draws on
// threads of its own), beside the bare pet screen, the least a pet screen must draw: one
// full-view background and one breathing pet-sized texture at 30 frames a second. Each runs three
// seconds of real time, on SDL's dummy driver (/0) and in a window (/1, needs a display: under Xvfb,
// `xvfb-run -a -s "-screen 0 720x1280x24" build/release/bench/petgame_bench --benchmark_filter=Idle`).
// PET_LAYER_CACHE=0 draws the house without the layer cache and the partial redraws.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "engine/render/renderer.h"
#include "platform/sdl/desktop_loop.h"
#include "platform/sdl/video.h"
#include "scene_bench.h"

namespace {

constexpr int kWidth = 540, kHeight = 960, kFps = 30;
constexpr double kSeconds = 3;

double ProcessCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Measures `run` (which lasts about kSeconds) as % of one core.
template <class Run>
void MeasureCpu(benchmark::State& state, Run run) {
  double cpu = 0, wall = 0;
  for (auto _ : state) {
    const double cpu0 = ProcessCpuSeconds();
    const auto wall0 = std::chrono::steady_clock::now();
    run();
    cpu += ProcessCpuSeconds() - cpu0;
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
  }
  state.counters["cpu_percent"] = 100 * cpu / wall;
}

// Closes the window after kSeconds of frames.
struct StopAfter : eng::Component {
  int frames_left = static_cast<int>(kSeconds * kFps);
  void OnFrame() override {
    if (--frames_left != 0) return;
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
  }
};

void BM_IdleHouse(benchmark::State& state) {
  if (!bench::UseVideoDriver(state)) return;
  bench::SceneBench g("petgame-idle-bench");
  auto video = plat::Video::OpenWindow(g.assets, g.log, "idle house", kWidth, kHeight);
  if (!video) {
    state.SkipWithError("no window");
    return;
  }
  g.engine->SetViewSize(video->ViewSize().width, video->ViewSize().height);
  g.engine->SetTargetFrameRate(kFps);
  g.engine->LoadScene("Main");
  g.Frames(45);
  if (eng::GameObject* close = g.engine->Find("DailyClose")) {  // the day's reward, on top of the house
    eng::Vec2 px = g.engine->Render().CanvasToScreen(close->Position());
    g.Tap({px.x / g.engine->Render().ViewWidth(), px.y / g.engine->Render().ViewHeight()});
  }
  g.Frames(60);
  uint64_t presented = 0;
  MeasureCpu(state, [&] {
    g.engine->CreateObject("StopAfter")->Add<StopAfter>();
    const uint64_t before = video->FramesPresented();
    plat::RunDesktop(*g.engine, *video, nullptr, {});
    presented += video->FramesPresented() - before;
  });
  state.counters["frames_per_s"] = presented / (kSeconds * static_cast<double>(state.iterations()));
  state.counters["quads"] = video->DrawnCounts().quads;
  state.counters["screens_filled"] = video->DrawnCounts().pixels_filled / double(kWidth * kHeight);
}
BENCHMARK(BM_IdleHouse)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BarePetScreen(benchmark::State& state) {
  if (!bench::UseVideoDriver(state)) return;
  SDL_Init(SDL_INIT_VIDEO);
  SDL_Window* window = SDL_CreateWindow("bare", 0, 0, kWidth, kHeight, 0);
  SDL_Renderer* r = SDL_CreateRenderer(window, -1, 0);
  SDL_Texture* bg = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
  SDL_Texture* pet = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 300, 300);
  std::vector<uint32_t> px(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < px.size(); ++i) px[i] = 0xff000000u | (static_cast<uint32_t>(i) * 2654435761u >> 8);
  SDL_UpdateTexture(bg, nullptr, px.data(), kWidth * 4);
  SDL_UpdateTexture(pet, nullptr, px.data(), 300 * 4);
  SDL_SetTextureBlendMode(pet, SDL_BLENDMODE_BLEND);
  MeasureCpu(state, [&] {
    const uint32_t start = SDL_GetTicks();
    for (int frame = 0; SDL_GetTicks() - start < kSeconds * 1000; ++frame) {
      SDL_Event e;
      while (SDL_PollEvent(&e)) {
      }
      const float s = 1.0f + 0.03f * std::sin(frame * 0.2f);
      SDL_Rect d{120, 500, static_cast<int>(300 * s), static_cast<int>(300 * s)};
      SDL_RenderCopy(r, bg, nullptr, nullptr);
      SDL_RenderCopy(r, pet, nullptr, &d);
      SDL_RenderPresent(r);
      const uint32_t next = start + (frame + 1) * 1000 / kFps, now = SDL_GetTicks();
      if (next > now) SDL_Delay(next - now);
    }
  });
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
BENCHMARK(BM_BarePetScreen)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
