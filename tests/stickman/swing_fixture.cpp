/*
 * Drives the swing game through the engine as a player would: from the house into the mini game,
 * past its splash, then with pointer events. EnterAndPlay builds on EnterGame, and Finger and
 * QuickTap each feed their events into a single frame. HangAnchor needs the game already loaded.
 */
#include "stickman/swing_fixture.h"

namespace swing_test {

void SwingTest::EnterGame() {
  StartHouse();
  RoomManager::instance->GoToMiniGame("Flying Fruit");
  StepSeconds(1.5);
  ASSERT_TRUE(Shown("SwingSplash"));
}

void SwingTest::EnterAndPlay() {
  EnterGame();
  Tap("PlayButton");
  StepSeconds(0.5);
  ASSERT_EQ(RunState(), State::EnterPanel);
}

AnchorComponent& SwingTest::HangAnchor(float x, float y) {
  eng::GameObject* row = Game().AnchorPositions[0].get();
  eng::GameObject* anchor = E().Spawn(Game().Anchor, row);
  anchor->SetPosition({x, y, 0});
  Step();  // registers at its first frame
  return *anchor->Get<AnchorComponent>();
}

void SwingTest::Finger(eng::PointerEvent::Type type, eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({type, at, 0});
  Step(1, in);
}

// Press comes before release in the list, both for pointer 0.
void SwingTest::QuickTap(eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Press, at, 0});
  in.pointer.push_back({eng::PointerEvent::Type::Release, at, 0});
  Step(1, in);
}

}  // namespace swing_test
