// The toilet: the bathroom meter rising to its target, the scene closing by itself and the pet coming
// out dirty; the folding screen and its range.
#include <gtest/gtest.h>

#include "bathroom/bathroom_fixture.h"
#include "character/punch_control.h"
#include "engine/animation/animator.h"
#include "engine/input/touch_zone.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "rooms/bathroom/toilet.h"
#include "state/value_manager.h"

namespace bath_test {
namespace {

class ToiletTest : public BathroomTest {};

// Runs the same visit twice from a fresh house. The meter starts at 15 and must still be under the
// target after 1 s, then the scene must have closed by itself within 6 s.
TEST_F(ToiletTest, TheMeterRisesToItsTargetThenTheToiletClosesAndThePetComesOutDirty) {
  struct Case {
    bool first_run;
    float target;
  };
  // The target is 60 in normal play and 40 while the IsTutorial pref is 0.
  for (Case c : {Case{false, 60}, Case{true, 40}}) {
    SCOPED_TRACE(c.target);
    FreshStart();
    OpenHouseInBathroom();
    // Written before the toilet scene loads, so the toilet finds the pref in place from its first
    // frame.
    if (c.first_run) E().Prefs().SetInt("IsTutorial", 0);
    SetMeter(2, 15);
    E().LoadScene("Toilet", eng::LoadMode::Additive);
    StepSeconds(1);
    EXPECT_TRUE(E().IsSceneLoaded("Toilet"));
    EXPECT_GT(Meter(2), 15);
    EXPECT_LT(Meter(2), c.target);
    // For the target of 60 the meter climbs at least 45 in 6 s. For 40 it must gain less than 25
    // in the first second, which bounds the speed from both sides.
    StepSeconds(5);
    EXPECT_FALSE(E().IsSceneLoaded("Toilet"));
    EXPECT_GE(Meter(2), c.target);
    EXPECT_LT(Meter(2), c.target + 1);  // one frame's rise at most
    EXPECT_TRUE(ValueManager::IsDirty);
    EXPECT_EQ(E().Saves().Load("IsDirty", 0), 1);
    EXPECT_FALSE(ValueManager::isInToilet);
    EXPECT_TRUE(Shown("HUD"));
    EXPECT_TRUE(RoomManager::instance->Rooms[2].Roomm->ActiveInHierarchy());
    EXPECT_EQ(Pet().Pose, 2);
  }
}

TEST_F(ToiletTest, EnteringAtTheTargetClosesAtOnceAndStillLeavesThePetDirty) {
  OpenHouseInBathroom();
  SetMeter(2, 80);
  E().LoadScene("Toilet", eng::LoadMode::Additive);
  // Three frames are enough, as there is nothing to wait for: 80 is already past the target of 60,
  // and the meter is not pulled down to it.
  Step(3);
  EXPECT_FALSE(E().IsSceneLoaded("Toilet"));
  EXPECT_FLOAT_EQ(Meter(2), 80);
  EXPECT_TRUE(ValueManager::IsDirty);
}

TEST_F(ToiletTest, ThePetSitsOneOfTwoWaysAndItsPokesFollow) {
  OpenHouseInBathroom();
  SetMeter(2, 10);
  E().LoadScene("Toilet", eng::LoadMode::Additive);
  Step(3);
  // The sitting pose can differ from run to run, so the expected state is read from the flag the
  // toilet has set.
  const std::string start = Toilet::IsSecondState ? "WcGoStart2" : "WcGoStart";
  EXPECT_EQ(Pet().Anim->CurrentStateName(0), start);
  EXPECT_EQ(PunchControl::AllColliders, 1);  // the head and the legs react on the toilet
}

TEST_F(ToiletTest, TheScreenSlidesSidewaysOnlyWithinItsRange) {
  OpenHouseInBathroom();
  SetMeter(2, 10);
  E().LoadScene("Toilet", eng::LoadMode::Additive);
  StepSeconds(1.2);  // the screen has slid in
  DragDoor& door = *Object("Paravannn")->Get<DragDoor>();
  const eng::Vec3 rest = door.Object().Position();
  const eng::Vec2 at = OnScreen("Paravannn");
  Press(at);
  // The finger goes far beyond the end of the range, so the screen has to stop exactly on its
  // bound. The next glide does the same on the other side.
  Glide(at, {at.x - 2, at.y}, 5);
  EXPECT_FLOAT_EQ(door.Object().Position().x, door.MinPos);
  Glide(finger_, {at.x + 2, at.y}, 5);
  EXPECT_FLOAT_EQ(door.Object().Position().x, door.MaxPos);
  EXPECT_EQ(door.Object().Position().y, rest.y);
  Release(finger_);
}

// A screen with the default range, in a scene of its own.
class DefaultScreen : public BathroomTest {
 protected:
  void SetUp() override {
    BathroomTest::SetUp();
    // The camera and the screen share x = 5.5, which puts the screen in the middle of the view.
    // DragDoor is added without touching MinPos or MaxPos, so its defaults apply.
    E().RegisterScene("Screen", [](eng::Engine& e) {
      eng::GameObject* eye = e.CreateObject("Camera");
      eye->SetPosition({5.5f, 0, -10});
      eye->Add<eng::Camera>();
      eng::GameObject* screen = e.CreateObject("Paravannn");
      screen->SetPosition({5.5f, 0, 0});
      auto* zone = screen->Add<eng::TouchZone>();
      zone->size = {2, 2};
      screen->Add<DragDoor>();
      e.CreateObject("ToiletControl")->Add<Toilet>();
    });
  }
};

TEST_F(DefaultScreen, CannotBeSlidPastItsDefaultRange) {
  E().LoadScene("Screen");
  Step(3);
  // Set by hand because this scene is loaded without the house, and the screen is meant to move
  // only while the pet is in the toilet.
  ValueManager::isInToilet = true;
  DragDoor& door = *Object("Paravannn")->Get<DragDoor>();
  const eng::Vec2 at = OnScreen("Paravannn");
  Press(at);
  Glide(at, {0, at.y}, 5);
  // Around the start at 5.5 the default range is uneven: 1.12 to the left and 1.57 to the right.
  EXPECT_FLOAT_EQ(door.Object().Position().x, 4.38f);
  Glide(finger_, {1, at.y}, 5);
  EXPECT_FLOAT_EQ(door.Object().Position().x, 7.07f);
  Release(finger_);
  ValueManager::isInToilet = false;
  Press(at);  // the pet has left: the screen stays put
  Glide(at, {0, at.y}, 5);
  EXPECT_FLOAT_EQ(door.Object().Position().x, 7.07f);
}

TEST_F(ToiletTest, AMissingScreenIsLoggedAndTheToiletWorksOn) {
  OpenHouseInBathroom();
  SetMeter(2, 50);
  // The scene holds the toilet alone, with no object named Paravannn. The meter then needs only 10
  // more to get from 50 to the target.
  E().RegisterScene("BareToilet", [](eng::Engine& e) { e.CreateObject("ToiletControl")->Add<Toilet>(); });
  E().LoadScene("BareToilet", eng::LoadMode::Additive);
  StepSeconds(1.5);
  EXPECT_TRUE(log.Contains("Cannot Find Paravan"));
  EXPECT_GE(Meter(2), 60);
  EXPECT_TRUE(ValueManager::IsDirty);
}

}  // namespace
}  // namespace bath_test
