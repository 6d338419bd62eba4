/*
 * Builds the scene the pet tests share and turns the names of touch zones into finger input. SetUp
 * spawns the camera, the meters and the pet, fills the meters to 50 and sends the pet to room 0.
 * For a touch, ScreenOf carries the zone's centre through the pet's transforms and the camera to a
 * screen point, and Tap and Stroke then feed pointer events at that point to Step, one frame at a
 * time.
 */
#include "pet_fixture.h"

#include "content/layout.h"
#include "content/pet/pet.h"
#include "engine/input/touch_zone.h"
#include "state/prefs_save.h"
#include "state/tuning.h"

namespace pet_test {

void PetTest::SetUp() {
  EngineTest::SetUp();
  PrefsSave::IsSound = true;
  eng::Engine& e = E();
  camera_ = e.Spawn({"Camera",
                     [](eng::GameObject& o) {
                       o.SetPosition({0, 0, -content::kCameraDistance});
                       o.Add<eng::Camera>()->field_of_view = content::kRoomFieldOfView;
                     }})
                ->Get<eng::Camera>();
  meters_ = e.Spawn({"Meters",
                     [](eng::GameObject& o) {
                       auto* meters = o.Add<ValueManager>();
                       // Meter and SetMeters use indices 0 to 3, so the four entries must exist
                       // before SetMeters runs.
                       meters->RoomValues.resize(4);
                       using namespace game::tuning;
                       meters->RoomValues[0].AddPer = kLivingAddPer;
                       meters->RoomValues[1].AddPer = kKitchenAddPer;
                       meters->RoomValues[2].AddPer = kBathroomAddPer;
                       meters->RoomValues[3].AddPer = kBedroomAddPer;
                     }})
                ->Get<ValueManager>();
  pet_ = e.Spawn({"Pet", content::BuildPet})->Get<CharacterControll>();
  SetMeters(50, 50, 50, 50);
  Pet().GoToRoom(0);
  Step(2);  // the first frames: hooks run, the zones are drawn for the next frame's touches
}

void PetTest::SetMeters(float living, float kitchen, float bathroom, float bedroom) {
  Meter(0).Valuee = living;
  Meter(1).Valuee = kitchen;
  Meter(2).Valuee = bathroom;
  Meter(3).Valuee = bedroom;
}

eng::GameObject& PetTest::PetPart(const std::string& name) {
  eng::GameObject* o = Pet().Object().FindDescendant(name);
  // Throwing ends the test at once with the missing name, and lets callers use the reference
  // without a null check.
  if (!o) throw std::runtime_error("the pet has no " + name);
  return *o;
}

eng::Vec2 PetTest::ScreenOf(const std::string& zone) {
  // The zone is the object of that name carrying the touch zone (a part may share its name).
  for (eng::TouchZone* z : Pet().Object().GetAllInChildren<eng::TouchZone>(true))
    if (z->Object().Name() == zone) {
      // The offset is in the part's own space, so it is added before the transform and follows the
      // part as a pose moves or turns it.
      eng::Vec3 world = z->Object().LocalToWorld().TransformPoint({z->offset.x, z->offset.y, 0});
      eng::Vec3 view = camera_->WorldToViewport(world);
      return {view.x, view.y};
    }
  throw std::runtime_error("the pet has no touch zone " + zone);
}

void PetTest::Tap(const std::string& zone, double seconds) {
  eng::Vec2 at = ScreenOf(zone);
  eng::FrameInput press;
  press.pointer.push_back({eng::PointerEvent::Type::Press, at});
  Step(1, press);
  // The release goes in a later frame than the press, even when the hold is zero.
  StepSeconds(seconds);
  eng::FrameInput release;
  release.pointer.push_back({eng::PointerEvent::Type::Release, at});
  Step(1, release);
}

void PetTest::Stroke(const std::string& zone, double seconds) {
  eng::Vec2 at = ScreenOf(zone);
  eng::FrameInput press;
  press.pointer.push_back({eng::PointerEvent::Type::Press, at});
  Step(1, press);
  // Adding 0.5 rounds to the nearest frame: a quotient of 17.9999 gives 18, where the bare cast
  // would give 17.
  const int frames = static_cast<int>(seconds / kFrame + 0.5);
  for (int f = 0; f < frames; ++f) {
    eng::FrameInput move;
    // Even frames add 0.004 and odd frames take it off again, so the finger moves in each frame
    // without drifting off the zone.
    at.x += (f % 2 == 0 ? 0.004f : -0.004f);  // back and forth over the belly
    move.pointer.push_back({eng::PointerEvent::Type::Move, at});
    Step(1, move);
  }
  eng::FrameInput release;
  release.pointer.push_back({eng::PointerEvent::Type::Release, at});
  Step(1, release);
}

// Gives 0 if the pet is not in the state to begin with. A result of at least the limit means the
// wait ran out, so the caller has to check the state.
double PetTest::WaitWhileIn(const std::string& state, double limit) {
  double waited = 0;
  while (State() == state && waited < limit) {
    Step();
    waited += kFrame;
  }
  return waited;
}

}  // namespace pet_test
