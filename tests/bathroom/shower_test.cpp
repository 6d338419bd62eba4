// The hand shower: its water and drops, the drops washing the foam through their contacts, the three
// temperatures, and the cold that freezes the pet.
#include <gtest/gtest.h>

#include "bathroom/bathroom_fixture.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/store/pref_store.h"
#include "engine/ui/slider.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/bubble.h"
#include "rooms/bathroom/drag_shower.h"
#include "rooms/bathroom/drag_soap.h"
#include "state/value_manager.h"

namespace bath_test {
namespace {

class ShowerTest : public BathroomTest {
 protected:
  void OpenBath() {
    OpenScene("Bathroom");
    if (Shown("BucketSet")) Bathroom::EnableWhat(0);
    StepSeconds(0.5);
  }
  DragShower& Shower() { return *DragShower::instance; }
  int Drops() { return Shower().CaseForWater->ChildCount(); }
  // Presses the shower and holds it over the top of the pet's head foam for `seconds`.
  void ShowerHead(float seconds) {
    Step();
    const eng::Vec2 at = OnScreen("HandShower");
    const eng::Vec2 over = OnScreen(Bathroom::instance->ListOfBubbles[0]->Object().Position());
    Press(at);
    Glide(at, {over.x, at.y}, 10);
    for (int f = 0; f < static_cast<int>(seconds * 30); ++f) MoveTo(finger_);
  }
};

TEST_F(ShowerTest, DropsFallFromTheHeldShowerAndWashTheFoamThroughTheirContacts) {
  OpenBath();
  SoapAllOver();
  Release(finger_);
  StepSeconds(2.5);
  const int foam = VisibleBubbles();
  ASSERT_GT(foam, 0);

  ShowerHead(0.6f);
  EXPECT_TRUE(Object("Spray")) << "the water runs";
  EXPECT_TRUE(Object("DropCatcher"));
  EXPECT_GT(Drops(), 0);
  int washing = 0;
  for (const eng::Ref<Bubble>& b : Bathroom::instance->ListOfBubbles) washing += b->IsWater;
  EXPECT_GT(washing, 0) << "no drop reached the foam";
  EXPECT_LT(washing, foam) << "only the foam under the water washes off";

  Release(finger_);
  EXPECT_EQ(Drops(), 0);
  StepSeconds(1.5);
  EXPECT_FALSE(Shown("DropCatcher"));
  EXPECT_LT(VisibleBubbles(), foam);
}

TEST_F(ShowerTest, TheTemperatureFollowsTheSliderAndOnlyTheColdSplashPlaysOnce) {
  struct Case {
    float value;
    DragShower::Kind kind;
    const char* start;
  };
  const Case cases[] = {{0.5f, DragShower::kNormal, "Shower_Start"},
                        {0.7f, DragShower::kNormal, "Shower_Start"},
                        {0.3f, DragShower::kNormal, "Shower_Start"},
                        {0.29f, DragShower::kHot, "HotShower_Start"},
                        {0.71f, DragShower::kCold, "ColdShower_Start"}};
  OpenBath();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Shower().Slid->SetValue(c.value);
    EXPECT_EQ(Shower().Temperature(), c.kind);
    ShowerHead(0.2f);
    EXPECT_EQ(Pet().Anim->CurrentStateName(0), c.start);
    EXPECT_EQ(Shower().AudioSrc->loop, c.kind != DragShower::kCold);
    EXPECT_TRUE(Shower().AudioSrc->IsPlaying());
    Release(finger_);
    EXPECT_FALSE(Shower().AudioSrc->IsPlaying());
    StepSeconds(2.5);  // home again
  }
}

TEST_F(ShowerTest, TheButtonsSetTheThreeTemperatures) {
  OpenBath();
  const std::pair<const char*, DragShower::Kind> buttons[] = {
      {"WaterHot", DragShower::kHot}, {"WaterCold", DragShower::kCold}, {"WaterNormal", DragShower::kNormal}};
  for (const auto& [button, kind] : buttons) {
    Tap(button);
    EXPECT_EQ(Shower().Temperature(), kind) << button;
  }
}

TEST_F(ShowerTest, ColdWaterFreezesThePetOnceAndItThawsFiveSecondsLater) {
  OpenBath();
  Tap("WaterCold");
  ShowerHead(3);  // the pet shivers under the cold water, then its clip freezes it
  EXPECT_TRUE(ValueManager::IsFreezed);
  Release(finger_);
  // The cold clip keeps looping while the pet stands frozen; that must not freeze it anew.
  StepSeconds(5.5);
  EXPECT_FALSE(ValueManager::IsFreezed);
}

TEST_F(ShowerTest, AFrozenPetIgnoresSoapFoamAndShowerForFiveSeconds) {
  OpenBath();
  SoapAllOver();
  Release(finger_);
  StepSeconds(2.5);
  const int foam = VisibleBubbles();
  ASSERT_GT(foam, 0);

  Pet().IceTex(0);  // the cold shower's clip: the freeze and its 5 s timer
  Step();
  EXPECT_TRUE(Shown("FrostOverlay"));
  StepSeconds(1);
  const eng::Vec2 soap = OnScreen("Soap");
  Press(soap);
  EXPECT_FALSE(Object("Soap")->Get<DragSoap>()->IsDraged);
  Release(soap);
  const eng::Vec2 bubble = OnScreen(Bathroom::instance->ListOfBubbles[0]->Object().Position());
  Press(bubble);
  Release(bubble);
  ShowerHead(0.5f);
  EXPECT_FALSE(Shower().IsDraged);
  EXPECT_EQ(Drops(), 0);
  Release(finger_);
  EXPECT_EQ(VisibleBubbles(), foam);
  for (const eng::Ref<Bubble>& b : Bathroom::instance->ListOfBubbles) EXPECT_FALSE(b->IsWater);

  StepSeconds(3);  // five seconds after the freeze
  EXPECT_FALSE(ValueManager::IsFreezed);
  StepSeconds(0.6);
  EXPECT_FALSE(Shown("FrostOverlay"));
  Press(OnScreen("Soap"));
  EXPECT_TRUE(Object("Soap")->Get<DragSoap>()->IsDraged);  // the bath answers again
  Release(finger_);
}

TEST_F(ShowerTest, APokeOnTheFrozenHeadBreaksTheIceAfterATenthOfASecond) {
  OpenBath();
  Pet().IceTex(0);
  StepSeconds(1);
  DragShower::DeleteFrozen(0);  // what a poke on the frozen head asks
  StepSeconds(0.08);
  EXPECT_TRUE(ValueManager::IsFreezed);
  StepSeconds(0.1);
  EXPECT_FALSE(ValueManager::IsFreezed);
}

TEST_F(ShowerTest, AFingerLiftedWhileFrozenLeavesTheSoapOnItsDish) {
  OpenBath();
  const eng::Vec2 soap = OnScreen("Soap");
  Press(soap);
  Glide(soap, {0.5f, 0.4f}, 10);
  Pet().IceTex(0);
  Release(finger_);  // ignored by the frozen bath, but the finger is gone
  StepSeconds(6);
  DragSoap& bar = *Object("Soap")->Get<DragSoap>();
  EXPECT_FALSE(bar.IsDraged);
  MoveTo({0.8f, 0.2f});  // a later touch elsewhere does not carry the soap along
  StepSeconds(3);
  EXPECT_EQ(bar.Object().LocalPosition(), bar.StartPos);
}

TEST_F(ShowerTest, LettingGoOfTheShowerInTheFirstRunLeavesTheBathHalfASecondLater) {
  OpenBath();
  E().Prefs().SetInt("IsTutorial", 0);
  ShowerHead(0.3f);
  Release(finger_);
  StepSeconds(0.4);
  EXPECT_TRUE(E().IsSceneLoaded("Bathroom"));
  StepSeconds(0.2);
  EXPECT_FALSE(E().IsSceneLoaded("Bathroom"));
}

}  // namespace
}  // namespace bath_test
