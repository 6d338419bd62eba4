// The bath as a player finds it: the soap, its foam and its colours, the dirty pet cleaned once, the
// soap pop-up and its purchases, taps on the foam, and leaving.
#include <gtest/gtest.h>

#include "bathroom/bathroom_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/save_store.h"
#include "engine/ui/text.h"
#include "rooms/bathroom/bathroom.h"
#include "rooms/bathroom/bubble.h"
#include "rooms/bathroom/drag_soap.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

namespace bath_test {
namespace {

class BathTest : public BathroomTest {
 protected:
  // Loads the bath over the house and gives it half a second more to settle, so a test starts with
  // no clip of the entrance still running.
  void OpenBath() {
    OpenScene("Bathroom");
    if (Shown("BucketSet")) Bathroom::EnableWhat(0);  // the bucket's clip would end in it
    StepSeconds(0.5);
  }
  // Both accessors look their object up on every call, so they stay right when a test calls
  // FreshStart() between cases. Neither checks for null: call them only after OpenBath().
  Bathroom& Bath() { return *Bathroom::instance; }
  DragSoap& Soap() { return *Object("Soap")->Get<DragSoap>(); }
};

TEST_F(BathTest, ANewGameOwnsTheFirstSoapAndBathesWithIt) {
  OpenBath();
  // The fallback 0 differs from the expected 1, so a key that was never written fails here.
  EXPECT_EQ(E().Saves().Load("Soap0", 0), 1);
  EXPECT_EQ(Bath().CaseForSoap->ChildCount(), 1);
  EXPECT_EQ(Bathroom::CurrectColor, Bath().ListOfColors[0]);
  EXPECT_TRUE(ValueManager::IsInBath);
  EXPECT_EQ(Pet().Pose, 5);
  EXPECT_FALSE(Shown("HUD"));
  // Index 2 is the room that the fixture enters with GoToRoom(2).
  EXPECT_FALSE(RoomManager::instance->Rooms[2].Roomm->ActiveInHierarchy());  // the bath draws its own
}

TEST_F(BathTest, TheSoapRaisesFoamInItsColourAndOnlyFoamKeepsItsTriggersOnceLetGo) {
  OpenBath();
  // Writes the same key that a purchase sets to 1, so soap 2 counts as owned before it is clicked.
  E().Saves().Save("Soap2", 1);
  Bath().ClickSoap(2);
  StepSeconds(0.3);
  // Stops the test if foam is already there, as the later count must come from the drag alone.
  ASSERT_EQ(VisibleBubbles(), 0);
  SoapAllOver();
  StepSeconds(1);  // the bubbles grow to their size
  const int foam = VisibleBubbles();
  EXPECT_EQ(foam, static_cast<int>(Bath().ListOfBubbles.size()));
  EXPECT_TRUE(Bathroom::CheckBubbles());
  for (const eng::Ref<Bubble>& b : Bath().ListOfBubbles) {
    // The count above uses EXPECT, which lets the test go on, so a bubble that stayed hidden is
    // skipped here and not reported again.
    if (!b->IsVisible()) continue;
    EXPECT_EQ(b->CurrectMesh->material, Bath().ListOfColors[2]);
    EXPECT_EQ(b->Object().LocalScale(), b->currectScale);
  }
  // SoapAllOver() leaves the finger down on the last bubble, and finger_ still holds that
  // position.
  Release(finger_);
  StepSeconds(3);  // the soap glides home
  EXPECT_TRUE(Soap().CanDrag);
  EXPECT_EQ(Soap().Object().LocalPosition(), Soap().StartPos);
  EXPECT_EQ(VisibleBubbles(), foam);  // the foam stays until washed
}

TEST_F(BathTest, SoapingADirtyPetCleansItOnceAndRaisesTheMeterByForty) {
  struct Case {
    bool dirty;
    float rise;
  };
  // From a meter of 30, the dirty pet must reach 70 and the clean one must stay at 30.
  for (Case c : {Case{true, 40}, Case{false, 0}}) {
    SCOPED_TRACE(c.dirty ? "dirty" : "clean");
    FreshStart();
    OpenBath();
    ValueManager::instance->SetDirty(c.dirty);
    SetMeter(2, 30);
    const eng::Vec2 soap = OnScreen("Soap");
    Press(soap);
    // Checked right after the one frame of the press: taking hold of the soap is enough, with no
    // drag over the pet.
    EXPECT_FLOAT_EQ(Meter(2), 30 + c.rise);
    EXPECT_FALSE(ValueManager::IsDirty);
    EXPECT_EQ(E().Saves().Load("IsDirty", 1), 0);
    Release(soap);
    StepSeconds(1);
    // The position is looked up again because the soap may have moved since the first press.
    Press(OnScreen("Soap"));  // a second soaping adds nothing
    EXPECT_FLOAT_EQ(Meter(2), 30 + c.rise);
    Release(finger_);
  }
}

TEST_F(BathTest, ATapOnTheFoamWashesItAllOffAndATapBesideItDoesNothing) {
  OpenBath();
  SoapAllOver();
  Release(finger_);
  StepSeconds(2);
  ASSERT_GT(VisibleBubbles(), 0);

  Press({0.92f, 0.3f});  // the wall beside the towel
  Release({0.92f, 0.3f});
  StepSeconds(1);
  EXPECT_GT(VisibleBubbles(), 0);

  // The position is read before the tap, as a washed bubble moves while it sinks.
  const eng::Vec2 foam = OnScreen(Bath().ListOfBubbles[0]->Object().Position());
  Press(foam);
  Release(foam);
  EXPECT_TRUE(Bath().ListOfBubbles[0]->IsWater);
  EXPECT_EQ(Pet().CurrentState(), "Shower_End");
  StepSeconds(4.5);  // they shrink and sink away
  EXPECT_EQ(VisibleBubbles(), 0);
  EXPECT_FALSE(Bathroom::CheckBubbles());
  // Having sunk, the bubbles must be back where they began, and not only hidden.
  for (const eng::Ref<Bubble>& b : Bath().ListOfBubbles) EXPECT_EQ(b->Object().LocalPosition(), b->StartPos);
}

TEST_F(BathTest, BuyingASoapTakesItsPriceOnlyWhenTheCoinsCoverIt) {
  struct Case {
    int coins;
    bool bought;
  };
  // The two cases sit on either side of the limit: 20 coins leave 0, while 19 buy nothing and stay
  // 19.
  for (Case c : {Case{20, true}, Case{19, false}}) {  // soap 1 costs 20
    SCOPED_TRACE(c.coins);
    FreshStart();
    OpenBath();
    // Adds the difference to reach an exact purse whatever the new game starts with: from 100
    // coins, a target of 20 adds -80.
    PrefsSave::instance->AdCoins(c.coins - PrefsSave::Coins);
    Tap("SoapShop");
    StepSeconds(0.5);
    EXPECT_TRUE(UIManager::InUI);
    Tap("SoapButton1");
    StepSeconds(0.6);
    // The taps that follow need this panel, so the case ends here if it did not open.
    ASSERT_TRUE(Shown("SoapBuy"));
    EXPECT_EQ(Bath().PriceText->text, "20");
    Tap("SoapBuyButton");
    StepSeconds(0.8);
    EXPECT_EQ(PrefsSave::Coins, c.bought ? 0 : c.coins);
    EXPECT_EQ(E().Saves().Load("Soap1", 0), c.bought ? 1 : 0);
    // A purchase also puts the soap to use at once, so the saved choice and the colour change with
    // it.
    EXPECT_EQ(E().Saves().Load("CurrectSoap", 0), c.bought ? 1 : 0);
    EXPECT_EQ(Shown("SoapBuy"), !c.bought);  // the panel stays when nothing was bought
    EXPECT_EQ(Bathroom::CurrectColor, Bath().ListOfColors[c.bought ? 1 : 0]);
    if (c.bought) {
      EXPECT_TRUE(Object("SoapButton1")->FindChild("InUse")->ActiveSelf());
    }
  }
}

TEST_F(BathTest, TheArrowsCycleTheThreeShownSoapsAroundFiveIcons) {
  OpenBath();
  Tap("SoapShop");
  StepSeconds(0.5);
  // The counter starts at 0 and has three positions, so the third step right wraps from 2 to 0.
  for (int expected : {1, 2, 0}) {
    Tap("SoapArrowRight");
    EXPECT_EQ(Bathroom::CounterSoap, expected);
  }
  // One step left from 0 wraps the other way, to 2.
  Tap("SoapArrowLeft");
  EXPECT_EQ(Bathroom::CounterSoap, 2);
  StepSeconds(0.3);
  // The counter is the first of three icons in view: at 2 it shows icons 2, 3 and 4 and hides 0
  // and 1.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Shown("SoapButton" + std::to_string(i)), i >= 2) << i;
  Tap("SoapPopUpClose");
  StepSeconds(0.5);
  EXPECT_FALSE(Shown("SoapPopUp"));
  EXPECT_FALSE(UIManager::InUI);
}

TEST_F(BathTest, TheCloseButtonLeavesTheBathAndGivesTheHouseItsControlsBack) {
  OpenBath();
  // Counted before the tap, because banners may have been shown already; only the one added by
  // leaving matters.
  const int banners = host.Count("ShowBanner");
  Tap("BathCloseButton");
  StepSeconds(0.5);
  EXPECT_FALSE(E().IsSceneLoaded("Bathroom"));
  EXPECT_FALSE(ValueManager::IsInBath);
  EXPECT_TRUE(Shown("HUD"));
  EXPECT_TRUE(RoomManager::instance->Rooms[2].Roomm->ActiveInHierarchy());
  EXPECT_EQ(Pet().Pose, 2);
  EXPECT_EQ(Pet().Anim->Controller(), Pet().AnimControllers[0]);
  EXPECT_EQ(host.Count("ShowBanner"), banners + 1);
  EXPECT_FALSE(Bathroom::CheckBubbles());  // nothing of the bath answers any more
}

TEST_F(BathTest, LeavingWhileFrozenTakesTheIceOffAndClearsTheFlag) {
  OpenBath();
  Pet().IceTex(0);  // the cold shower's clip freezes the pet
  ASSERT_TRUE(ValueManager::IsFreezed);
  Bathroom::Unload(0);
  // Far shorter than the five seconds the ice lasts by itself, so a cleared flag can only come
  // from leaving.
  StepSeconds(0.2);
  EXPECT_FALSE(ValueManager::IsFreezed);
  EXPECT_FALSE(E().IsSceneLoaded("Bathroom"));
}

}  // namespace
}  // namespace bath_test
