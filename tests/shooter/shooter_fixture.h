// Ball Merge entered from the house as the launcher enters it, a finger that slides and lets go, and
// balls the test puts in the container itself.
#pragma once

#include <array>
#include <vector>

#include "content/scene_fixture.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/shooter/shooter_manager.h"

namespace shooter_test {

using State = MiniGameControl::MiniGmEnums;

class ShooterTest : public scene_test::SceneTest {
 public:  // for the cases' tables
  // From the house to a run in progress, the hint still up (no ball released yet).
  void EnterAndPlay();
  ShooterManager& Game() { return *ShooterManager::instance; }
  State RunState() const { return MiniGameControl::CurrectMini; }
  eng::GameObject& Dropper() { return *Game().CaseDrag->Parent(); }

  // A released ball of that size at world (x, y), full grown.
  eng::GameObject* Place(int size, float x, float y);
  // The released balls, by size (a merging ball goes 0.1 s after it touched).
  std::array<int, ShooterManager::kSizes> BySize();
  std::vector<ShooterBall*> Released();
  // The game's sound `i` plays on one of its effect sources.
  bool Playing(int i);

  // The finger at screen points (0..1 from the top left).
  void Press(eng::Vec2 at);
  void MoveTo(eng::Vec2 at);
  void Release();
  void TapAt(eng::Vec2 at) {
    Press(at);
    Release();
  }

 private:
  void Finger(eng::PointerEvent::Type type, eng::Vec2 at);
  eng::Vec2 last_;
};

}  // namespace shooter_test
