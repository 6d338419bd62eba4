// The game's real scenes in a running engine, with a host that keeps every call, and a finger that taps
// objects by name as the runner's `tap-object` does. Shared by the content and screens tests.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "content/scenes.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "house/room_manager.h"
#include "services/ads.h"
#include "state/prefs_save.h"
#include "support/engine_fixture.h"

namespace scene_test {

class RecordingHost : public eng::Host {
 public:
  void Call(const std::string& method, const std::string& arg) override { calls.emplace_back(method, arg); }
  bool CallBool(const std::string&) override { return false; }
  void OpenLink(const std::string& url) override { links.push_back(url); }
  int Count(const std::string& method) const {
    int n = 0;
    for (const auto& c : calls) n += c.first == method;
    return n;
  }
  std::vector<std::pair<std::string, std::string>> calls;
  std::vector<std::string> links;
};

class SceneTest : public test::EngineTest {
 protected:
  void SetUp() override {
    engine_host = &host;
    Start();
    content::RegisterScenes(E());
  }

  // A new player on a new engine: empty stores, no host calls (for tables of cases).
  void FreshStart() {
    Stop();
    for (const auto& f : std::filesystem::directory_iterator(dir.path()))
      std::filesystem::remove_all(f.path());
    host = RecordingHost();
    SetUp();
  }

  // The stores of a player whose first run is over.
  void FinishedFirstRun() {
    prefs->SetInt("IsTutorial", 1);
    prefs->SetInt("NotFirstLaunch", 1);
    prefs->Save();
  }

  // The house as a returning player sees it: loaded, its start-up run, the daily reward or the
  // once-a-run promotion closed.
  void StartHouse() {
    FinishedFirstRun();
    E().LoadScene("Main");
    StepSeconds(1.5);
    if (Shown("DailyClose")) {
      Tap("DailyClose");
      StepSeconds(1);
      Ads::PromoPanelShowed = true;  // the run's promotion would come at the next visit of the living room
    }
    if (Shown("PromoClose")) Tap("PromoClose");
    StepSeconds(0.5);
  }

  // The first active object of that name (fails the test when there is none).
  eng::GameObject* Object(const std::string& name) {
    eng::GameObject* o = E().Find(name);
    EXPECT_NE(o, nullptr) << "no active object named " << name;
    return o;
  }
  bool Shown(const std::string& name) { return E().Find(name) != nullptr; }

  // Every object of the loaded scenes, counted through the tree (a bounded world keeps it flat).
  int SceneObjects() {
    int n = 0;
    std::function<void(eng::GameObject*)> count = [&](eng::GameObject* o) {
      ++n;
      for (eng::GameObject* child : o->Children()) count(child);
    };
    for (eng::GameObject* root : E().AllRoots()) count(root);
    return n;
  }

  // Where a finger finds the object: a widget's centre, or a world object's origin through the camera.
  eng::Vec2 ScreenPoint(eng::GameObject& o) {
    eng::Renderer& r = E().Render();
    if (o.FindTrait(eng::kTraitUIRect)) {
      eng::Vec2 px = r.CanvasToScreen(o.Position());
      return {px.x / r.ViewWidth(), px.y / r.ViewHeight()};
    }
    eng::Vec3 v = eng::Camera::Main()->WorldToViewport(o.Position());
    return {v.x, v.y};
  }

  // A frame drawn as things are (a finger hits what the last frame drew), then a press and a release.
  void Tap(const std::string& name) {
    Step();
    eng::GameObject* o = Object(name);
    if (!o) return;
    eng::Vec2 at = ScreenPoint(*o);
    for (auto type : {eng::PointerEvent::Type::Press, eng::PointerEvent::Type::Release}) {
      eng::FrameInput in;
      in.pointer.push_back({type, at, 0});
      Step(1, in);
    }
  }

  RecordingHost host;
};

}  // namespace scene_test
