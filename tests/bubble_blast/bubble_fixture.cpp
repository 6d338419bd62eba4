/*
 * Takes Bubble Blast from the house into a running game and plays it with a simulated finger on a
 * board the test lays out. The usual order is EnterAndPlay, ClearBoard, Place for each bubble,
 * then a gesture. Every gesture goes through Finger, which feeds one pointer event, steps one
 * frame and keeps the point in last_, so that Release lifts the finger where it last was.
 */
#include "bubble_blast/bubble_fixture.h"

#include "engine/physics2d/physics_world_2d.h"

namespace bubble_test {

void BubbleTest::EnterAndPlay() {
  StartHouse();
  RoomManager::instance->GoToMiniGame("BubbleBlast");
  StepSeconds(1.5);
  Tap("PlayButton");
  StepSeconds(0.5);
  ASSERT_EQ(RunState(), MiniGameControl::MiniGmEnums::EnterPanel);
}

void BubbleTest::ClearBoard() {
  eng::PhysicsWorld2D::ForScene(Game().Object().Scene())->gravity = {};
  // Loops over a copy, because removing a bubble may change the list of children.
  for (eng::GameObject* child : std::vector<eng::GameObject*>(Game().Board()->Children())) E().Remove(child);
  Step();
}

eng::GameObject* BubbleTest::Place(int kind, float x, float y, int number) {
  BubbleBlastManager& m = Game();
  const eng::Template& t = kind == kDestroyer ? m.Destroyer : kind == kSelector ? m.Color : m.Prefabs[kind];
  eng::GameObject* o = E().Spawn(t, m.Board());
  o->SetLocalPosition({x, y, 0});
  // The "Placed" prefix lets a test tell its own bubbles from those the game drops in.
  o->SetName("Placed" + std::to_string(Game().Board()->Children().size()));
  o->Get<BubbleControl>()->HaveNumb = number;
  return o;
}

std::vector<BubbleControl*> BubbleTest::OnBoard() {
  std::vector<BubbleControl*> out;
  for (eng::GameObject* child : Game().Board()->Children())
    if (BubbleControl* b = child->Get<BubbleControl>(); b && !b->Popped()) out.push_back(b);
  return out;
}

void BubbleTest::Finger(eng::PointerEvent::Type type, eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({type, at, 0});
  last_ = at;
  Step(1, in);
}

void BubbleTest::Press(eng::GameObject& o) {
  Step();  // the finger meets what the last frame drew
  Finger(eng::PointerEvent::Type::Press, ScreenPoint(o));
}

void BubbleTest::MoveTo(eng::GameObject& o) {
  Finger(eng::PointerEvent::Type::Move, ScreenPoint(o));
}

void BubbleTest::Release() {
  Finger(eng::PointerEvent::Type::Release, last_);
}

void BubbleTest::Draw(const std::vector<eng::GameObject*>& through) {
  Press(*through.front());
  for (size_t i = 1; i < through.size(); ++i) MoveTo(*through[i]);
  Release();
}

}  // namespace bubble_test
