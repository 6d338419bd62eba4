// Touching the pet: head taps that end in falls, leg and belly taps, belly strokes, and the touch gate.
#include <gtest/gtest.h>

#include "character/punch_control.h"
#include "engine/store/pref_store.h"
#include "pet_fixture.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "state/prefs_save.h"

namespace pet_test {
namespace {

// The touch code depends on LastRoom as well as on the pet's own room, so tests that leave the
// living room set both.
class PunchTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    // LastRoom belongs to the class and not to the pet, so a room set by an earlier test must not
    // carry over.
    PrefsSave::LastRoom = 0;
  }
  // Four quick taps on the head; returns the states they played.
  std::vector<std::string> FourHeadTaps() {
    std::vector<std::string> played;
    for (int i = 0; i < 4; ++i) {
      Tap("Head");
      // Read after the release frame, when the tap's reaction is already playing.
      played.push_back(State());
    }
    return played;
  }
  // Waits until the fallen pet's get-up clip has said it is up.
  void WaitUntilUp() {
    // The limit of 150 frames turns a pet that stays down into a failed check instead of an
    // endless loop. The ASSERT below leaves only this helper, not the test that called it.
    for (int f = 0; f < 150 && PunchControl::IsFalled; ++f) Step();
    ASSERT_FALSE(PunchControl::IsFalled);
    StepSeconds(0.5);
  }
};

TEST_F(PunchTest, FourHeadTapsMakeThePetFallThreeWaysInTurn) {
  const std::vector<std::string> series{"Head1", "Head2", "Head3", "Head1"};
  // The fourth round shows that the order wraps round to the first fall.
  for (const char* fall : {"Fall", "Fall2", "Fall3", "Fall"}) {
    SCOPED_TRACE(fall);
    EXPECT_EQ(FourHeadTaps(), series);
    // 0.25 s is still short of the 0.35 s delay, and the further 0.1 s reaches it.
    StepSeconds(0.25);
    EXPECT_EQ(State(), "Head1") << "the fall comes 0.35 s after the last reaction";
    StepSeconds(0.1);
    EXPECT_EQ(State(), fall);
    EXPECT_TRUE(PunchControl::IsFalled);
    EXPECT_EQ(Pet().Pillows->ActiveSelf(), std::string(fall) == "Fall3");
    WaitUntilUp();
    Pet().GoToRoom(0);  // a room change tidies the pillows away
  }
}

TEST_F(PunchTest, AFallenPetReactsToNothingUntilItIsUp) {
  FourHeadTaps();
  StepSeconds(0.4);
  ASSERT_EQ(State(), "Fall");
  for (const char* zone : {"Head", "LegL", "LegR", "Stomach"}) {
    Tap(zone);
    EXPECT_EQ(State(), "Fall") << zone;
  }
  WaitUntilUp();
  Tap("LegL");
  // An awake pet's first leg tap gives reaction 2 and the next gives 1. Getting LegL2 here shows
  // that the tap during the fall did not move the alternation on.
  EXPECT_EQ(State(), "LegL2");
}

TEST_F(PunchTest, AwayFromTheLivingRoomTheThirdFallIsTheSecondAgain) {
  Pet().GoToRoom(2);
  // Set together with GoToRoom, so that the choice of fall sees a room other than the living room.
  PrefsSave::LastRoom = 2;
  for (const char* fall : {"Fall", "Fall2", "Fall2"}) {
    FourHeadTaps();
    StepSeconds(0.4);
    EXPECT_EQ(State(), fall);
    EXPECT_FALSE(Pet().Pillows->ActiveSelf());
    WaitUntilUp();
  }
}

TEST_F(PunchTest, InTheKitchenOnlyTheHeadReactsAndNeverFalls) {
  Pet().GoToRoom(1);
  PrefsSave::LastRoom = 1;
  ASSERT_EQ(PunchControl::AllColliders, 2);
  // Eight taps are twice what causes a fall in the living room, and the wait that follows is
  // longer than the fall's 0.35 s delay.
  for (int i = 0; i < 8; ++i) Tap("Head");
  StepSeconds(0.5);
  EXPECT_FALSE(PunchControl::IsFalled);
  EXPECT_NE(State(), "Fall");
  // Lets the last head reaction finish, so that a change from the state saved next could only come
  // from the taps.
  StepSeconds(1);
  const std::string before = State();
  for (const char* zone : {"LegL", "LegR", "Stomach"}) {
    Tap(zone);
    EXPECT_EQ(State(), before) << zone;
  }
}

TEST_F(PunchTest, TapsOnASleepingPetNeverCountTowardAFall) {
  ValueManager::IsSleeping = true;
  SetMeters(50, 50, 50, 60);
  Pet().CheckIddleState(false);
  ASSERT_EQ(State(), "SleepIddle");
  Tap("Head");
  EXPECT_EQ(State(), "Sleep_HeadPunch");
  // With the tap above this makes six, more than the four that fell an awake pet.
  for (int i = 0; i < 5; ++i) Tap("Head");
  StepSeconds(0.5);
  EXPECT_FALSE(PunchControl::IsFalled);

  ValueManager::IsSleeping = false;
  Pet().CheckIddleState(false);
  Tap("Head");
  EXPECT_EQ(State(), "Head1") << "awake, the count starts from the first tap";
}

TEST_F(PunchTest, LegTapsAlternateTheirReactions) {
  for (const char* leg : {"LegL", "LegR"}) {
    for (const char* reaction : {"2", "1", "2"}) {
      Tap(leg);
      EXPECT_EQ(State(), std::string(leg) + reaction);
    }
    // The reaction has to play out before the other leg is tried.
    StepSeconds(1.5);
  }
}

TEST_F(PunchTest, InTheTeethPoseTheLegsGiveOnlyTheirFirstReaction) {
  Pet().GoToRoom(4);
  Step();  // drawn where the pose put it
  ASSERT_EQ(PunchControl::AllColliders, 1);
  Tap("LegL");
  EXPECT_EQ(State(), "LegL1");
  StepSeconds(1.5);
  Tap("LegL");
  // With alternation, the second tap would have given the other reaction; in this pose both taps
  // give the first.
  EXPECT_EQ(State(), "LegL1");
}

TEST_F(PunchTest, ABellyTapGigglesAndAStrokeEndsInACuddle) {
  Tap("Stomach", 0.3);
  EXPECT_EQ(State(), "Stomach");
  Tap("Stomach");
  EXPECT_EQ(State(), "Stomach2");
  StepSeconds(2);

  // This stroke stops short of the 0.7 s at which the cuddle starts, yet its release plays the
  // same ending.
  Stroke("Stomach", 0.6);
  EXPECT_EQ(State(), "Patting_End");
  StepSeconds(2);

  Stroke("Stomach", 1.2);
  EXPECT_EQ(State(), "Patting_End") << "past 0.7 s the cuddle started, the release ends it";
}

TEST_F(PunchTest, StrokingTheBellyRaisesTheLivingRoomMeter) {
  // Per stroked frame 0.05 of the meter's rate, 0.12 during the first-run tutorial.
  const std::pair<int, float> cases[] = {{1, 0.05f}, {0, 0.12f}};
  for (auto [tutorial_done, share] : cases) {
    SCOPED_TRACE(tutorial_done);
    E().Prefs().SetInt("IsTutorial", tutorial_done);
    // Both cases start from 50, so the gain of the first does not leak into the second.
    Meter(0).Valuee = 50;
    Stroke("Stomach", 0.6);
    // The 0.6 s stroke counts as 18 frames, so the gain is 18 * 0.05 = 0.9 times AddPer, or 18 *
    // 0.12 = 2.16 times AddPer in the tutorial.
    EXPECT_NEAR(Meter(0).Valuee, 50 + 18 * share * Meter(0).AddPer, 1e-3);
    StepSeconds(2);
  }
}

TEST_F(PunchTest, AnOpenScreenOrAnotherModeBlocksTouches) {
  StepSeconds(1);
  const std::string idle = State();
  UIManager::InUI = true;
  Tap("Head");
  EXPECT_EQ(State(), idle);
  // Cleared first, so that the next block can come only from CurrectState.
  UIManager::InUI = false;

  EnumControl::CurrectState = EnumControl::What::UI;
  Tap("Head");
  EXPECT_EQ(State(), idle);
  // CurrectState is still UI here, so the reaction shows that the bedroom view overrides that
  // gate.
  CharacterControll::IsInsideBedroom = true;  // the bedroom's inner view lets the pet be touched
  Tap("Head");
  EXPECT_EQ(State(), "Head1");
}

}  // namespace
}  // namespace pet_test
