// The real pet (content::BuildPet) in front of the house camera, with the four need meters, and fingers
// that tap and stroke its touch zones.
#pragma once

#include <string>

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "state/value_manager.h"
#include "support/engine_fixture.h"

namespace pet_test {

class PetTest : public test::EngineTest {
 protected:
  void SetUp() override;

  CharacterControll& Pet() { return *pet_; }
  eng::Animator& Anim() { return *Pet().Anim; }
  std::string State(int layer = 0) { return Pet().CurrentState(layer); }
  RoomValue& Meter(int m) { return meters_->RoomValues.at(m); }
  void SetMeters(float living, float kitchen, float bathroom, float bedroom);

  // The first object of that name under the pet.
  eng::GameObject& PetPart(const std::string& name);
  // Where a touch zone of the pet is on the screen, 0..1 from the top left.
  eng::Vec2 ScreenOf(const std::string& zone);
  // Press on a zone, hold it for `seconds` without moving, release.
  void Tap(const std::string& zone, double seconds = 0);
  // Press on a zone, move the finger on it every frame for `seconds`, release.
  void Stroke(const std::string& zone, double seconds);
  // Steps until the pet's layer 0 leaves `state` (at most `limit` seconds); the seconds it took.
  double WaitWhileIn(const std::string& state, double limit = 10);

 private:
  eng::Ref<CharacterControll> pet_;
  eng::Ref<ValueManager> meters_;
  eng::Ref<eng::Camera> camera_;
};

}  // namespace pet_test
