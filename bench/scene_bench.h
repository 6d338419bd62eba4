// The real game on the real assets and fresh stores, for a player past the intro, for benchmarks that
// step a scene's frames.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "bench_support.h"
#include "content/scenes.h"
#include "engine/engine.h"
#include "platform/sdl/desktop_services.h"

namespace bench {

struct SceneBench {
  std::filesystem::path dir;
  SilentLog log;
  plat::FileAssets assets{PET_ASSET_DIR};
  eng::ManualClock clock{1780315200LL * 1000000};
  Stores stores;
  std::unique_ptr<eng::Engine> engine;
  eng::FrameInput input;

  explicit SceneBench(const std::string& name) : dir(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(dir);
    stores = OpenStores(dir, log);
    stores.prefs->SetInt("NotFirstLaunch", 1);
    stores.prefs->SetInt("IsTutorial", 1);
    engine = std::make_unique<eng::Engine>(PhoneServices(log, clock, assets, stores));
    content::RegisterScenes(*engine);
  }
  ~SceneBench() {
    engine.reset();
    std::filesystem::remove_all(dir);
  }
  void Frames(int n, const eng::FrameInput& in = {}) {
    for (int i = 0; i < n; ++i) engine->Step(in);
  }
  // Steps until the scene is the active one.
  void LoadAndWait(const std::string& scene) {
    engine->LoadScene(scene, eng::LoadMode::Replace);
    while (engine->ActiveSceneName() != scene) engine->Step(input);
  }
  // A press and a release of the finger at a screen point (0..1 from the top left).
  void Tap(eng::Vec2 at) {
    for (auto type : {eng::PointerEvent::Type::Press, eng::PointerEvent::Type::Release}) {
      eng::FrameInput in;
      in.pointer.push_back({type, at, 0});
      engine->Step(in);
    }
  }
};

}  // namespace bench
