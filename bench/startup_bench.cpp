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

}  // namespace
