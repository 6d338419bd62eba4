// The rides with the pet on them, driven by the finger through real frames.
#include <gtest/gtest.h>

#include <string>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "engine/animation/animator.h"
#include "rooms/playground/play_ground_manager.h"
#include "rooms/playground/playground_hooks.h"

namespace {

// Puts the pet on one ride at a time and drives it with pointer events, one per frame, then checks
// the ride's fields, the time scale and who carries the pet. Ride writes the saved keys for a
// bought ride with an open turn, starts the house and goes to the ride, so no stars or purchase
// are involved. A test that loops over cases calls FreshStart before each Ride, so that no case
// inherits the last one's state.
class Rides : public scene_test::SceneTest {
 protected:
  // On ride `ride`, bought with a turn open, past its start guard.
  template <class T>
  T& Ride(int ride) {
    prefs->SetInt("PlaygroundIsBuyed" + std::to_string(ride), 1);
    prefs->SetInt("Playground" + std::to_string(ride), 1);
    StartHouse();
    Tap("PlayGroundButton");
    StepSeconds(1);
    PlayGroundManager::instance->GoToWhat(ride);
    StepSeconds(1);
    EXPECT_EQ(PlayGroundManager::instance->OnRide, ride);
    T* t = E().FindComponent<T>();
    // EXPECT rather than ASSERT, since gtest's fatal assertions can't be used in a function that
    // returns a value.
    EXPECT_NE(t, nullptr);
    return *t;
  }
  CharacterControll& Pet() { return *RoomManager::instance->Main; }
  eng::GameObject* Seat(int ride) { return PlayGroundManager::instance->ListOfPos[ride].Where.get(); }
  // Positions are fractions of the screen, at mid-height. Press, move and release each get a frame
  // of their own, so the ride sees the finger travel.
  void Swipe(float from_x, float to_x) {
    for (auto [type, x] :
         {std::pair{eng::PointerEvent::Type::Press, from_x}, std::pair{eng::PointerEvent::Type::Move, to_x},
          std::pair{eng::PointerEvent::Type::Release, to_x}}) {
      eng::FrameInput in;
      in.pointer.push_back({type, {x, 0.5f}, 0});
      Step(1, in);
    }
  }
  void TapAnywhere() { Swipe(0.5f, 0.5f); }
};

TEST_F(Rides, TheRoundaboutSpinsAsFastAsTheSwipeAndThrowsOffAbove1_9) {
  struct Case {
    float swipe;  // of the screen's width (1080 canvas units)
    float spin;
    bool thrown;
  };
  // The spin is the swipe in canvas units over 300: 560 / 300 = 1.8667 stays under the 1.9 limit,
  // 600 / 300 = 2 passes it.
  for (Case c : {Case{30.0f / 1080, 0.1f, false}, Case{300.0f / 1080, 1, false},
                 Case{560.0f / 1080, 1.8667f, false}, Case{600.0f / 1080, 2, true}}) {
    FreshStart();
    RotatePlayGround& r = Ride<RotatePlayGround>(0);
    ASSERT_EQ(E().Time().scale, 0) << "at rest the roundabout stands still";
    // Starting at 0.1 keeps the longest swipe on the screen: 0.1 + 600 / 1080 is about 0.66.
    Swipe(0.1f, 0.1f + c.swipe);
    EXPECT_NEAR(r.Timer, c.spin, 1e-3) << c.swipe;
    EXPECT_NEAR(E().Time().scale, c.spin, 0.1);
    EXPECT_EQ(r.GoOutside, c.thrown);
    StepSeconds(0.5);
    EXPECT_LT(E().Time().scale, c.spin) << "the spin dies away";
    StepSeconds(4);
    EXPECT_EQ(PlayGroundManager::instance->Carrier.get(), Seat(0)) << "the pet rides again after a throw-off";
    EXPECT_EQ(PlayGroundManager::instance->OnRide, 0);
  }
}

TEST_F(Rides, LeavingTheRoundaboutMidSpinGivesBackTimeScale1) {
  Ride<RotatePlayGround>(0);
  // 0.4 of the width is 432 units, a spin of 1.44: fast enough to raise the time scale above 1,
  // too slow to throw the pet off.
  Swipe(0.1f, 0.5f);
  ASSERT_GT(E().Time().scale, 1);
  Tap("RideBackButton");
  StepSeconds(1);
  EXPECT_EQ(E().Time().scale, 1);
  EXPECT_EQ(PlayGroundManager::instance->Carrier.get(), nullptr);
}

TEST_F(Rides, TheSwingThrowsThePetOffOnlyAbove0_92) {
  for (float strength : {0.92f, 0.93f}) {
    FreshStart();
    SwingPlayGround& s = Ride<SwingPlayGround>(2);
    TapAnywhere();
    // Set by hand to hit the limit exactly: the comparison is strict, so 0.92 itself keeps the pet
    // seated.
    s.HowMuch = strength;
    SwingPlayGround::CheckJump();
    EXPECT_EQ(s.Falled, strength > 0.92f) << strength;
    StepSeconds(5);
    EXPECT_FALSE(s.Falled);
    EXPECT_EQ(PlayGroundManager::instance->Carrier.get(), Seat(2)) << "back on the seat";
  }
}

TEST_F(Rides, QuickTapsOnTheSwingDoNotAddUp) {
  SwingPlayGround& s = Ride<SwingPlayGround>(2);
  TapAnywhere();
  TapAnywhere();
  TapAnywhere();
  // Three taps adding up would aim at 0.9, well past this bound.
  EXPECT_LT(s.NewValue, 0.7f) << "each tap aims at the strength plus 0.3";
  EXPECT_GT(s.NewValue, 0.29f);
}

TEST_F(Rides, TheTrampolineBouncesHighAboveATargetOf0_6) {
  for (float target : {0.6f, 0.61f}) {
    FreshStart();
    TrampolinaPlayGround& t = Ride<TrampolinaPlayGround>(4);
    TapAnywhere();
    t.NewValue = target;
    TrampolinaPlayGround::CheckAnimStateTrampolina();
    // The higher bounce plays the animation slower, and 0.6 itself still counts as a low one.
    EXPECT_FLOAT_EQ(Pet().Anim->speed, target > 0.6f ? 1.1f : 1.7f) << target;
    Tap("RideBackButton");
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Pet().Anim->speed, 1);
  }
}

TEST_F(Rides, TheSlideIgnoresTapsWhileThePetSlides) {
  SlidePlayGround& s = Ride<SlidePlayGround>(1);
  TapAnywhere();
  EXPECT_EQ(Pet().CurrentState(0), "Slide_Iddle1");
  StepSeconds(2);
  TapAnywhere();
  EXPECT_EQ(s.randomvalue, 1) << "a tap mid-slide is not a new slide";
  // This makes 6.5 seconds since the first tap, enough for the slide to end and a new tap to
  // count.
  StepSeconds(4.5);
  TapAnywhere();
  EXPECT_EQ(s.randomvalue, 2);
}

TEST_F(Rides, LeavingTheSeesawLetsThePetSpeakAgain) {
  TeeterPlayGround& t = Ride<TeeterPlayGround>(3);
  ASSERT_TRUE(t.Plank.get());
  // The flag is static and outlives the ride's component, so leaving has to set it back.
  TeeterPlayGround::IsPossible = false;  // as the seesaw leaves it while it moves
  Tap("RideBackButton");
  StepSeconds(1);
  EXPECT_TRUE(TeeterPlayGround::IsPossible);
}

}  // namespace
