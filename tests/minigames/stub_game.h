// A stand-in mini-game on the real frame: a ball that drifts on scaled time (by frame time, by a tween
// and by a routine), a start screen with play and close buttons, and a run that plays at time scale 0.5
// and scores or ends when the test says.
#pragma once

#include <string>

#include "content/scene_fixture.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/mini_game_manager.h"
#include "widgets/widgets.h"

namespace stub {

inline constexpr const char* kScene = "StubGame";

class StubManager : public MiniGameManager {
 public:
  static eng::Ref<StubManager> instance;
  eng::ObjectRef Ball;
  int resets = 0, continues = 0, ticks = 0;
  eng::Vec2 pointer_at;  // where the game last saw the finger, canvas units
  int game_presses = 0;

  std::string SceneName() const override { return kScene; }
  void ResetRun() override { ++resets; }
  void ContinueGame() override {
    ++continues;
    MiniGameManager::ContinueGame();
  }
  void Score(int times) {
    for (int i = 0; i < times; ++i) CollectPoint();
  }
  void EndRun() { PanelsControl->GameOverED(true, 0.5f); }

  void OnCreate() override { instance = this; }
  void OnFirstFrame() override {
    StartRoutine(Tick());
    GetEngine().Tweens().MoveLocalAxis(&*Ball, eng::Axis::Y, 100, 100).SetEase(eng::Ease::Linear);
  }

 protected:
  void BuildRun() override { MiniGameControl::SetTimeScale(0.5); }
  void GameFrame() override {
    // Moves whatever the run state: only the frame's freeze holds it.
    eng::Vec3 p = Ball->LocalPosition();
    Ball->SetLocalPosition({p.x + static_cast<float>(GetEngine().Time().delta), p.y, p.z});
    if (Pointer().pressed) {
      ++game_presses;
      pointer_at = Pointer().position;
    }
  }

 private:
  eng::Routine Tick() {
    for (;;) {
      co_await eng::Wait(0.1);
      ++ticks;
    }
  }
};

inline eng::Ref<StubManager> StubManager::instance;

inline void BuildStubScene(eng::Engine& e) {
  auto* manager = e.CreateObject("StubManager")->Add<StubManager>();
  manager->Ball = e.CreateObject("Ball");
  eng::GameObject* canvas = content::Canvas(e, "StubCanvas", 10);
  eng::GameObject* splash = content::Group(e, "StubSplash", canvas);
  eng::Ref<StubManager> ref(manager);
  content::PictureButton(e, "StubPlay", splash, "ui/play.svg", {0, -500}, [ref] {
    if (StubManager* m = ref.get()) m->EDSplash(false);
  });
  content::PictureButton(e, "StubClose", splash, "ui/close.svg", {400, 800}, [ref] {
    if (StubManager* m = ref.get()) m->Close();
  });
  manager->Splash = splash;
  splash->SetActive(false);
  manager->CollectText = content::Label(e, "StubScore", canvas, "0", {0, 700}, {300, 100});
  manager->MiniGamePanels = minigames::MiniGamePanels();
  manager->HowMuchCoins = 50;
  manager->CollectPoints = 1;
}

}  // namespace stub
