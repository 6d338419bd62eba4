/*
 * Drives the ball game for its tests: it walks from the house through the start screen into a run,
 * spawns balls straight into the container and feeds pointer events to the engine, one per frame.
 * BySize counts through Released, and the finger methods go through Finger, which keeps the last
 * point so that Release lifts where the finger was.
 */
#include "shooter/shooter_fixture.h"

#include "minigames/frame/mini_game_sound.h"

namespace shooter_test {

void ShooterTest::EnterAndPlay() {
  StartHouse();
  RoomManager::instance->GoToMiniGame("Shooter");
  StepSeconds(1.5);
  Tap("PlayButton");
  StepSeconds(0.5);
  ASSERT_EQ(RunState(), State::EnterPanel);
}

eng::GameObject* ShooterTest::Place(int size, float x, float y) {
  eng::GameObject* o = E().Spawn(Game().Prefabs[size], {x, y, 0}, {}, Game().CaseFall.get());
  return o;
}

std::vector<ShooterBall*> ShooterTest::Released() {
  std::vector<ShooterBall*> out;
  for (eng::GameObject* child : Game().CaseFall->Children())
    if (ShooterBall* b = child->Get<ShooterBall>(); b) out.push_back(b);
  return out;
}

std::array<int, ShooterManager::kSizes> ShooterTest::BySize() {
  std::array<int, ShooterManager::kSizes> out{};
  for (ShooterBall* b : Released()) ++out[b->What];
  return out;
}

bool ShooterTest::Playing(int i) {
  // Sources are matched by clip, so a sound counts while a source still holds that clip and plays;
  // a missing instance or an index past the clip list gives false.
  MiniGameSound* sounds = MiniGameSound::instance.get();
  if (!sounds || i >= static_cast<int>(sounds->ListOfClips.size())) return false;
  for (const auto& ref : sounds->AudioSrc)
    if (eng::AudioSource* s = ref.get(); s && s->clip == sounds->ListOfClips[i] && s->IsPlaying())
      return true;
  return false;
}

void ShooterTest::Finger(eng::PointerEvent::Type type, eng::Vec2 at) {
  eng::FrameInput in;
  in.pointer.push_back({type, at, 0});
  last_ = at;
  Step(1, in);
}

void ShooterTest::Press(eng::Vec2 at) {
  Finger(eng::PointerEvent::Type::Press, at);
}

void ShooterTest::MoveTo(eng::Vec2 at) {
  Finger(eng::PointerEvent::Type::Move, at);
}

void ShooterTest::Release() {
  Finger(eng::PointerEvent::Type::Release, last_);
}

}  // namespace shooter_test
