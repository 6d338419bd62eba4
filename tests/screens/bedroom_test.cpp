// The bedroom's controls around sleep: the skip-sleep offer, the wake-up panel and its items.
#include <gtest/gtest.h>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "rooms/bedroom/bedroom_control.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "state/value_manager.h"

namespace {

// Plays the bedroom by taps and simulated time, and checks which controls sleep brings up and how
// the pet wakes again. A test enters through EnterBedroom, sets the meter, puts out the light with
// SleepAt, and then reads what is shown. Rewards from videos arrive as messages to the ad service,
// sent by the test itself. Much of the state sits in statics and singletons, so the tests that
// loop over cases end each round with FreshStart.
constexpr int kBedroom = 3;

class BedroomTest : public scene_test::SceneTest {
 protected:
  void EnterBedroom() {
    StartHouse();
    Tap("BedroomButton");
    StepSeconds(1);  // past the room change's time check
  }
  // Returns a reference into the running house, so tests set the meter through it as well as read
  // it.
  float& Meter() { return ValueManager::instance->RoomValues[kBedroom].Valuee; }
  // The light goes off with the bedroom meter at `meter`.
  void SleepAt(float meter) {
    // The meter has to stand before the tap, because the switch acts on it: at 100 the pet gets up
    // again instead of sleeping.
    Meter() = meter;
    Tap("LightSwitch");
    ASSERT_TRUE(ValueManager::IsSleeping);
  }
};

TEST_F(BedroomTest, TheSkipButtonShowsBelowTwentyWithAVideoReady) {
  struct Case {
    float meter;
    bool video;
    bool shown;
  };
  // The limit is strict: 20 gets no offer and 19.9 does. The last case keeps the low meter and
  // takes away only the video.
  const Case cases[] = {{20, true, false}, {19.9f, true, true}, {19.9f, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.meter);
    EnterBedroom();
    Ads::IHaveWW = c.video;
    SleepAt(c.meter);
    EXPECT_EQ(Shown("SkipSleepButton"), c.shown);
    FreshStart();
  }
}

TEST_F(BedroomTest, TheWakeUpOptionShowsBelowFifty) {
  // Strict here too: exactly 50 shows no button.
  const std::pair<float, bool> cases[] = {{50, false}, {49.9f, true}};
  for (auto [meter, shown] : cases) {
    SCOPED_TRACE(meter);
    EnterBedroom();
    SleepAt(meter);
    EXPECT_EQ(Shown("WakeUpOptionButton"), shown);
    Tap("LightSwitch");
    EXPECT_FALSE(Shown("WakeUpOptionButton"));  // awake again
    FreshStart();
  }
}

TEST_F(BedroomTest, TheSkipVideoAddsFiftyUpToAFullMeterAndWakesThePet) {
  EnterBedroom();
  Ads::IHaveWW = true;
  SleepAt(10);
  Tap("SkipSleepButton");
  EXPECT_FALSE(Shown("SkipSleepButton"));
  ASSERT_EQ(host.Count("ShowVideo"), 1);

  // 80 + 50 would be 130, so the reward has to stop at 100.
  Meter() = 80;  // rested meanwhile
  E().SendMessage("Ads", "VideoEndedGood", std::string("SkipSleep"));
  EXPECT_FLOAT_EQ(Meter(), 100);
  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_FALSE(Shown("NightMode"));
}

TEST_F(BedroomTest, ASkipVideoEndingAfterThePetWokeLeavesItAwake) {
  EnterBedroom();
  Ads::IHaveWW = true;
  SleepAt(10);
  Tap("SkipSleepButton");
  Tap("LightSwitch");  // woken by hand while the video plays
  ASSERT_FALSE(ValueManager::IsSleeping);

  // A reward that merely toggled sleep would put the pet back to bed here.
  E().SendMessage("Ads", "VideoEndedGood", std::string("SkipSleep"));
  EXPECT_FALSE(ValueManager::IsSleeping);
  // The fifty is still paid to a pet already awake: 10 + 50 = 60.
  EXPECT_NEAR(Meter(), 60, 0.01f);
}

TEST_F(BedroomTest, AWakeUpItemHoldsThePanelUntilThePetsClipHasEnded) {
  EnterBedroom();
  SleepAt(30);
  Tap("WakeUpOptionButton");
  ASSERT_TRUE(Shown("WakeUpPanel"));
  Tap("WakeUpChoice1");

  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_FALSE(Shown("WakeUpPanel"));
  EXPECT_TRUE(Shown("WakeUpDrop"));
  EXPECT_EQ(RoomManager::instance->Main->CurrentState(0), "WakeUp1");
  // EnabledAssets stays set for as long as the waking clip runs and is cleared once it has ended.
  EXPECT_TRUE(PrefsSave::EnabledAssets);

  // While the pet wakes, the panel stays shut and the switch does nothing.
  BedroomControl::instance->EDWakeUpPanel(1);
  EXPECT_FALSE(Shown("WakeUpPanel"));
  Tap("LightSwitch");
  EXPECT_FALSE(ValueManager::IsSleeping);

  // Long enough for the clip to finish; only then do the flag and the dropped item go.
  StepSeconds(3.5);
  EXPECT_FALSE(PrefsSave::EnabledAssets);
  EXPECT_FALSE(Shown("WakeUpDrop"));
}

TEST_F(BedroomTest, TheBedOpensTheInnerViewAndItsBackButtonClosesIt) {
  EnterBedroom();
  EXPECT_FALSE(Shown("BedView"));  // entering the room never opens it
  Tap("BedArea");
  StepSeconds(0.6);
  EXPECT_TRUE(Shown("BedView"));
  EXPECT_TRUE(Shown("BedBackButton"));
  EXPECT_FALSE(Shown("ArrangeButton"));
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::OtherRoom);
  // Opening the view does not put the pet to bed; the blanket appears only once the light is off.
  EXPECT_EQ(RoomManager::instance->Main->CurrentState(0), "Normal_Bedroom");
  EXPECT_FALSE(Shown("Blanket"));
  SleepAt(30);
  EXPECT_TRUE(Shown("Blanket"));  // tucked in
  Tap("LightSwitch");

  Tap("BedBackButton");
  EXPECT_FALSE(Shown("BedView"));
  EXPECT_FALSE(Shown("BedBackButton"));
  EXPECT_TRUE(Shown("ArrangeButton"));
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
  EXPECT_FALSE(CharacterControll::IsInsideBedroom);
  Tap("WardrobeButton");  // the room answers again
  StepSeconds(0.7);
  // Room 4 is where the wardrobe button leads, so this shows that the room change went through.
  EXPECT_EQ(PrefsSave::LastRoom, 4);
}

TEST_F(BedroomTest, ASleepingPetLiesInItsBedUntilItWakes) {
  EnterBedroom();
  Meter() = 100;  // not sleepy: it gets up again and the room's view stays
  Tap("LightSwitch");
  EXPECT_FALSE(Shown("BedView"));
  // Gives the pet time to get up before the switch is used again.
  StepSeconds(4);

  SleepAt(30);
  EXPECT_TRUE(Shown("BedView"));
  EXPECT_TRUE(Shown("Blanket"));
  EXPECT_FALSE(Shown("BedBackButton"));  // the switch and the room buttons lead out
  Tap("LivingRoomButton");
  StepSeconds(0.5);
  Tap("BedroomButton");  // still asleep: back in bed
  StepSeconds(1);
  EXPECT_TRUE(Shown("BedView"));
  Tap("LightSwitch");
  EXPECT_FALSE(Shown("BedView"));
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
}

TEST_F(BedroomTest, LeavingTheRoomClosesTheInnerView) {
  EnterBedroom();
  Tap("BedArea");
  StepSeconds(0.6);
  Tap("LivingRoomButton");
  StepSeconds(0.5);
  Tap("BedroomButton");
  StepSeconds(1);
  // Checked after coming back: an awake pet finds the plain room, while a sleeping one is shown in
  // bed again.
  EXPECT_FALSE(Shown("BedView"));
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
}

}  // namespace
