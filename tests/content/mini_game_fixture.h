// A mini-game played through the frame from the house, as the launcher's tile enters it, and the finger
// at screen points of the game's playfield.
#pragma once

#include <string>

#include "content/scene_fixture.h"
#include "minigames/frame/mini_game_control.h"

namespace scene_test {

class MiniGameTest : public SceneTest {
 protected:
  // From the house to a run of game `index` in `scene`, with `coins` in the wallet and its hint seen or
  // not: the start screen "<prefix>Splash" left with "<prefix>Play".
  void EnterGame(int index, const std::string& scene, const std::string& prefix, int coins,
                 bool hint_seen = true) {
    prefs->SetInt("Coins", coins);
    if (hint_seen) prefs->SetInt("Tutorial" + std::to_string(index), 1);
    StartHouse();
    Ads::CurrectMiniGame = index;
    RoomManager::instance->GoToMiniGame(scene);
    StepSeconds(1);
    ASSERT_TRUE(Shown(prefix + "Splash"));
    Tap(prefix + "Play");
    StepSeconds(0.3);
    ASSERT_EQ(MiniGameControl::CurrectMini, MiniGameControl::MiniGmEnums::EnterPanel);
  }
  // One pointer event of `finger` at `at` (screen fractions from the top left), in a frame of its own.
  void Finger(eng::PointerEvent::Type type, eng::Vec2 at, int finger = 0) {
    eng::FrameInput in;
    in.pointer.push_back({type, at, finger});
    Step(1, in);
  }
  // A press and a release there, a frame each.
  void TapAt(eng::Vec2 at) {
    Finger(eng::PointerEvent::Type::Press, at);
    Finger(eng::PointerEvent::Type::Release, at);
  }
};

}  // namespace scene_test
