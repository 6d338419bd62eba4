// The birthday party's piñatas, and the seasonal decoration of the living room.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/store/save_store.h"
#include "screens/birthday.h"
#include "screens/ui_manager.h"

namespace {

// Hits the party's two piñatas and taps the living room's pumpkin, then checks animation states,
// counters, sound, coins and the saved hint. Party tests go through StartParty, which enters the
// party from a running house and steps two frames before any piñata is looked up. Time matters in
// both halves: the piñatas burst by themselves at the ninth second, and the pumpkin takes no tap
// while it bounces.
class PartyTest : public scene_test::SceneTest {
 protected:
  void StartParty() {
    StartHouse();
    RoomManager::instance->EnterBirthday();
    Step(2);
  }
  BirthdayClick* Pinata(const char* name) { return Object(name)->Get<BirthdayClick>(); }
  std::string State(const char* name) { return Pinata(name)->Anim->CurrentStateName(0); }
};

TEST_F(PartyTest, EachPinataTakesTwoHitsAndAThirdDoesNothing) {
  StartParty();
  EXPECT_TRUE(Shown("PinataHint"));
  // The first hit plays R1, the second the burst R2, and the third leaves R2 running.
  const char* expected[] = {"R1", "R2", "R2"};
  for (int hit = 0; hit < 3; ++hit) {
    Tap("PinataRight");
    EXPECT_EQ(State("PinataRight"), expected[hit]) << "hit " << hit + 1;
    StepSeconds(0.5);
  }
  // An untouched piñata stands at 1, so three taps end at 3, not 4.
  EXPECT_EQ(Pinata("PinataRight")->HowMuch, 3);
  // The third hit did not start the burst again.
  EXPECT_GT(Pinata("PinataRight")->Anim->NormalizedTime(0), 0.5f);
  EXPECT_EQ(State("PinataLeft"), "Idle");
  EXPECT_FALSE(Shown("PinataHint"));
  EXPECT_EQ(saves->Load("FingerPinatas", 0), 1);
}

TEST_F(PartyTest, AHitPlaysThePinatasSoundAtAPitchOfItsOwn) {
  StartParty();
  Tap("PinataLeft");
  eng::AudioSource* sound = Pinata("PinataLeft")->Sound.get();
  EXPECT_TRUE(sound->IsPlaying());
  // Both bounds are allowed: from five per cent below normal pitch to ten above.
  EXPECT_GE(sound->pitch, 0.95f);
  EXPECT_LE(sound->pitch, 1.1f);
}

TEST_F(PartyTest, BothPinatasBurstAtTheNinthSecond) {
  StartParty();
  StepSeconds(8.8);
  EXPECT_EQ(State("PinataRight"), "Idle");
  EXPECT_EQ(State("PinataLeft"), "Idle");
  // 8.8 s was too early and 9.2 s is past the burst, which brackets the ninth second.
  StepSeconds(0.4);
  EXPECT_EQ(State("PinataRight"), "R2");
  EXPECT_EQ(State("PinataLeft"), "L2");
  // The timed burst leaves the same count as bursting by hand.
  EXPECT_EQ(Pinata("PinataRight")->HowMuch, 3);
  EXPECT_EQ(Pinata("PinataLeft")->HowMuch, 3);
}

TEST_F(PartyTest, ARightPinataAlreadyBurstLeavesTheLeftOneAlone) {
  StartParty();
  Tap("PinataRight");
  StepSeconds(0.3);
  Tap("PinataRight");
  // Runs past the ninth second: with the right one already burst, the timed burst is skipped for
  // the left one too.
  StepSeconds(9);
  EXPECT_EQ(State("PinataLeft"), "Idle");
  EXPECT_EQ(Pinata("PinataLeft")->HowMuch, 1);
}

TEST_F(PartyTest, TheHintStaysAwayOnceAPinataWasHitBefore) {
  // Saved before the party starts, as an earlier party's first hit would have left it.
  saves->Save("FingerPinatas", 1);
  StartParty();
  EXPECT_FALSE(Shown("PinataHint"));
}

class DecorationTest : public scene_test::SceneTest {
 protected:
  ClickHalloween* Pumpkin() { return Object("SeasonalPumpkin")->Get<ClickHalloween>(); }
};

TEST_F(DecorationTest, TenTapsPayTwoCoins) {
  StartHouse();
  const int coins = PrefsSave::Coins;
  for (int tap = 0; tap < 10; ++tap) {
    Tap("SeasonalPumpkin");
    StepSeconds(0.6);  // the bounce is over
  }
  EXPECT_EQ(PrefsSave::Coins, coins + 2);
  EXPECT_EQ(prefs->GetInt("Coins", 0), coins + 2);
  // The tenth tap pays and starts the count again from zero.
  EXPECT_EQ(Pumpkin()->HowMuchClick, 0);
}

TEST_F(DecorationTest, TapsDuringTheBounceOrUnderAMenuDoNotCount) {
  StartHouse();
  Tap("SeasonalPumpkin");
  Tap("SeasonalPumpkin");
  EXPECT_EQ(Pumpkin()->HowMuchClick, 1);

  // Waits out the bounce, so that only the open menu can be what stops the next tap.
  StepSeconds(0.6);
  UIManager::InUI = true;
  Tap("SeasonalPumpkin");
  EXPECT_EQ(Pumpkin()->HowMuchClick, 1);
}

TEST_F(DecorationTest, TheFifthTapBurstsAnEffectThatGoesAfterThreeSeconds) {
  StartHouse();
  for (int tap = 0; tap < 5; ++tap) {
    Tap("SeasonalPumpkin");
    StepSeconds(0.6);
  }
  eng::GameObject* effect = Object("SeasonalPumpkin")->FindChild("PumpkinBurst");
  ASSERT_NE(effect, nullptr);
  EXPECT_FLOAT_EQ(effect->LocalScale().x, 0.03f);
  // With the 0.6 s after the fifth tap this makes 3.2 s, just past the effect's three.
  StepSeconds(2.6);
  EXPECT_EQ(Object("SeasonalPumpkin")->FindChild("PumpkinBurst"), nullptr);
}

}  // namespace
