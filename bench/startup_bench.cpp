// The time from start to the first frame drawn, beside a bare SDL window's first frame. The game
// builds its stores, its engine and the loading screen; the house loads behind it.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "bench_support.h"
#include "engine/engine.h"
#include "game/game.h"
#include "platform/sdl/desktop_services.h"
#include "platform/sdl/video.h"

namespace {

void BM_GameFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  auto dir = std::filesystem::temp_directory_path() / "petgame-startup-bench";
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    auto start = std::chrono::steady_clock::now();
    auto video = plat::Video::OpenHeadless(assets, log, 540, 960);
    bench::Stores stores = bench::OpenStores(dir, log);
    eng::Engine engine(bench::PhoneServices(log, clock, assets, stores));
    game::StartGame(engine);
    eng::FrameInput input;
    engine.Step(input);  // the loading screen comes alive
    engine.Step(input);  // its first frame
    video->Draw(engine.LastDrawList());
    video->Present();
    // Up to the first frame shown; tearing down (the texture workers finishing) is not counted.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_BareSdlFirstFrame(benchmark::State& state) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    SDL_SetRenderDrawColor(renderer, 40, 30, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    SDL_Quit();
  }
}
BENCHMARK(BM_BareSdlFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime();

// In a window (/0 dummy driver, /1 a display): from nothing to the first frame shown with every
// picture of the loading screen in it.
void BM_GameFirstCompleteWindowFrame(benchmark::State& state) {
  if (!bench::UseVideoDriver(state)) return;
  auto dir = std::filesystem::temp_directory_path() / "petgame-first-window-frame-bench";
  bench::SilentLog log;
  plat::FileAssets assets(PET_ASSET_DIR);
  eng::ManualClock clock(1780315200LL * 1000000);
  for (auto _ : state) {
    std::filesystem::remove_all(dir);
    auto start = std::chrono::steady_clock::now();
    auto video = plat::Video::OpenWindow(assets, log, "first frame", 540, 960);
    if (!video) {
      state.SkipWithError("no window");
      return;
    }
    bench::Stores stores = bench::OpenStores(dir, log);
    eng::Engine engine(bench::PhoneServices(log, clock, assets, stores));
    engine.SetViewSize(video->ViewSize().width, video->ViewSize().height);
    game::StartGame(engine);
    eng::FrameInput input;
    input.dt = 1.0 / 30;
    bool complete = false;
    for (int frame = 0; frame < 3000 && !complete; ++frame) {
      engine.Step(input);
      complete = video->DrawIfChanged(engine.LastDrawList()) && frame > 0 && video->PicturesLeftOut() == 0;
      if (!complete) SDL_Delay(1);
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFirstCompleteWindowFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

// A bare window's first frame: the window, the renderer the game asks for, a clear, a present.
void BM_BareWindowFirstFrame(benchmark::State& state) {
  if (!bench::UseVideoDriver(state)) return;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("bare", 0, 0, 540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_TARGETTEXTURE | SDL_RENDERER_PRESENTVSYNC);
    SDL_SetRenderDrawColor(renderer, 40, 30, 30, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
  }
}
BENCHMARK(BM_BareWindowFirstFrame)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

}  // namespace
