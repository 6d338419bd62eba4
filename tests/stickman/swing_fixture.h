// The rope swing entered from the house as the launcher enters it, and a finger that holds and lets go.
#pragma once

#include "content/scene_fixture.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/stickman/anchor_system.h"
#include "minigames/stickman/player.h"
#include "minigames/stickman/stickman_manager.h"

namespace swing_test {

using State = MiniGameControl::MiniGmEnums;

class SwingTest : public scene_test::SceneTest {
 public:  // for the cases' tables
  static constexpr eng::Vec2 kMiddle{0.5f, 0.5f};
  using SceneTest::E;
  using SceneTest::Step;
  using SceneTest::StepSeconds;

  // From the house to the start screen, and on to a run in progress.
  void EnterGame();
  void EnterAndPlay();
  StickmanManager& Game() { return *StickmanManager::Instance; }
  Player& ThePlayer() { return *Player::Instance; }
  eng::RigidBody2D& Body() { return *ThePlayer().GetRigidbody2D(); }
  AnchorSystem& Anchors() { return AnchorSystem::GetInstance(); }
  State RunState() const { return MiniGameControl::CurrectMini; }

  // An anchor of the game's template, hung under the first row at world (x, y).
  AnchorComponent& HangAnchor(float x, float y);

  void Press(eng::Vec2 at = kMiddle) { Finger(eng::PointerEvent::Type::Press, at); }
  void Release(eng::Vec2 at = kMiddle) { Finger(eng::PointerEvent::Type::Release, at); }
  // A press and its release in the same frame.
  void QuickTap(eng::Vec2 at = kMiddle);

 private:
  void Finger(eng::PointerEvent::Type type, eng::Vec2 at);
};

}  // namespace swing_test
