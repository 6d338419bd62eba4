/*
 * Brings a test from a started house into one of the bathroom's scenes and plays the finger there.
 * Screen positions come from projecting world points through a camera, and each finger event
 * stores its position in finger_ and runs one frame. Drags are built from those single events, so
 * a later Release(finger_) lets go where the last one ended.
 */
#include "bathroom/bathroom_fixture.h"

#include "content/bathroom/bathroom_scenes.h"
#include "house/room_manager.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/bubble.h"
#include "state/value_manager.h"

namespace bath_test {

void BathroomTest::SetUp() {
  SceneTest::SetUp();
  content::RegisterBathroomScenes(E());
}

void BathroomTest::OpenHouseInBathroom() {
  StartHouse();
  RoomManager::instance->GoToRoom(2);
  StepSeconds(1);
}

void BathroomTest::OpenScene(const std::string& scene) {
  OpenHouseInBathroom();
  // Additive keeps the house loaded underneath, which the pet, the meters and the room manager are
  // still reached through.
  E().LoadScene(scene, eng::LoadMode::Additive);
  StepSeconds(0.5);
}

float BathroomTest::Meter(int m) {
  return ValueManager::instance->RoomValues[m].Valuee;
}

void BathroomTest::SetMeter(int m, float value) {
  ValueManager::instance->RoomValues[m].Valuee = value;
}

void BathroomTest::Press(eng::Vec2 at) {
  finger_ = at;
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Press, at, 0});
  Step(1, in);
}

void BathroomTest::MoveTo(eng::Vec2 at) {
  finger_ = at;
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Move, at, 0});
  Step(1, in);
}

void BathroomTest::Release(eng::Vec2 at) {
  finger_ = at;
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Release, at, 0});
  Step(1, in);
}

void BathroomTest::Glide(eng::Vec2 from, eng::Vec2 to, int frames) {
  // Counting from 1 skips the start, where the finger already is, and ends exactly on `to`: 4
  // frames go to 1/4, 1/2, 3/4 and 1 of the way.
  for (int f = 1; f <= frames; ++f) MoveTo(from + (to - from) * (static_cast<float>(f) / frames));
}

eng::Vec2 BathroomTest::OnScreen(eng::Vec3 world, const eng::Camera* camera) {
  if (!camera) camera = eng::Camera::Main();
  const eng::Vec3 v = camera->WorldToViewport(world);
  return {v.x, v.y};
}

eng::Vec2 BathroomTest::OnScreen(const std::string& object, const eng::Camera* camera) {
  eng::GameObject* o = Object(object);
  // An unknown name gives {0, 0}, the top left corner, so a misspelt object shows up as a touch
  // that misses.
  return o ? OnScreen(o->Position(), camera) : eng::Vec2{};
}

void BathroomTest::SoapAllOver() {
  Step();  // the soap is drawn where it rests
  eng::Vec2 at = OnScreen("Soap");
  Press(at);
  for (const eng::Ref<Bubble>& bubble : Bathroom::instance->ListOfBubbles) {
    const eng::Vec2 to = OnScreen(bubble->Object().Position());
    Glide(at, to, 4);
    // The next leg starts where this one ended, so the held finger never jumps.
    at = to;
  }
}

int BathroomTest::VisibleBubbles() {
  int n = 0;
  for (const eng::Ref<Bubble>& bubble : Bathroom::instance->ListOfBubbles) n += bubble->IsVisible();
  return n;
}

}  // namespace bath_test
