// The playground from the house: its way in and out, the rides' buttons, buying and paying turns in
// stars, and taps on the rides in the view.
#include <gtest/gtest.h>

#include <string>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "rooms/playground/play_ground_manager.h"
#include "state/prefs_save.h"

namespace {

// Plays the playground scene through the house's own buttons, with a few direct calls to the hub,
// and checks the result in the saved preferences, the hub's fields and what is shown. Enter saves
// the star balance before the house starts and then goes in through the house's button; the
// helpers that use the hub work only after it. Taps take effect over frames, so each test steps
// the engine before reading a result.
class PlayGround : public scene_test::SceneTest {
 protected:
  void Enter(int stars) {
    prefs->SetInt("Stars", stars);
    StartHouse();
    Tap("PlayGroundButton");
    StepSeconds(1);
    // A fatal gtest assertion is allowed only in a void function and returns from Enter alone, not
    // from the test that called it.
    ASSERT_TRUE(E().IsSceneLoaded("PlayGround"));
  }
  PlayGroundManager& Hub() { return *PlayGroundManager::instance; }
  // The ride's number is appended to the key, so ("Playground", 0) reads "Playground0"; a key
  // never written reads 0, the same as not bought or no turn.
  int Key(const std::string& key, int ride) { return prefs->GetInt(key + std::to_string(ride), 0); }
  // The one button shown for the ride on the selection: 0 locked, 1 buy, 2 play.
  int ButtonShown(int ride) {
    // -1 means no button seen so far, so a second active button fails the check and a ride with
    // none returns -1.
    int shown = -1;
    const auto& buttons = Hub().ListOfPos[ride].ListOfButtons;
    for (size_t b = 0; b < buttons.size(); ++b)
      if (buttons[b]->ActiveSelf()) {
        EXPECT_EQ(shown, -1) << "ride " << ride << " shows two buttons";
        shown = static_cast<int>(b);
      }
    return shown;
  }
  void Buy(int ride) {
    // Needs stars for the whole price: CanBuy shows the buy button only then, and the tap below
    // depends on it.
    Hub().CanBuy(ride);
    Step();
    Tap("BuyRideButton");
    StepSeconds(1);
  }
};

TEST_F(PlayGround, ANewPlayerEntersAndLeaves) {
  Enter(10);
  const int last_room = prefs->GetInt("LastRoom", 0);
  // The 10 stars are below the price of 12: the button follows the ride's unlocking, not the
  // balance.
  EXPECT_EQ(ButtonShown(0), 1);
  for (int ride = 1; ride < PlayGroundManager::kRideCount; ++ride) EXPECT_EQ(ButtonShown(ride), 0);
  EXPECT_FALSE(Shown("LivingRoomButton")) << "the house's controls are hidden";
  EXPECT_FALSE(Shown("CoinCounter"));
  EXPECT_TRUE(Shown("StarCounter"));
  EXPECT_TRUE(Shown("PlayGroundHint"));

  Tap("PlayGroundHomeButton");
  StepSeconds(1);
  EXPECT_FALSE(E().IsSceneLoaded("PlayGround"));
  EXPECT_TRUE(Shown("LivingRoomButton"));
  EXPECT_TRUE(Shown("CoinCounter"));
  EXPECT_EQ(E().Time().scale, 1);
  EXPECT_EQ(prefs->GetInt("LastRoom", 0), last_room) << "the playground is not a room";
}

TEST_F(PlayGround, BuyingNeedsTheWholePriceAndOpensTheFirstTurn) {
  struct Case {
    int stars_over_price;
    bool bought;
  };
  for (Case c : {Case{-1, false}, Case{0, true}, Case{5, true}}) {
    FreshStart();
    Enter(12 + c.stars_over_price);  // the roundabout's price
    Hub().CanBuy(0);
    Step();
    EXPECT_EQ(Shown("BuyRideButton"), c.bought) << c.stars_over_price;
    EXPECT_EQ(Shown("ShortOfStars"), !c.bought);
    // Called directly because the short case has no button to tap; the purchase itself must refuse
    // 11 stars.
    Hub().Buy();
    StepSeconds(1);
    EXPECT_EQ(Key("PlaygroundIsBuyed", 0), c.bought ? 1 : 0);
    EXPECT_EQ(Key("Playground", 0), c.bought ? 1 : 0) << "the purchase includes the first turn";
    EXPECT_EQ(Key("PlaygroundIsUnlocked", 1), c.bought ? 1 : 0) << "and unlocks the next ride";
    // The price leaves the surplus: 12 + 5 - 12 = 5, or 0 at the exact price, while a refusal
    // keeps all 11.
    EXPECT_EQ(prefs->GetInt("Stars", 0), c.bought ? c.stars_over_price : 11);
    EXPECT_EQ(PrefsSave::Stars, prefs->GetInt("Stars", 0));
    EXPECT_EQ(ButtonShown(0), c.bought ? 2 : 1);
    EXPECT_EQ(ButtonShown(1), c.bought ? 1 : 0);
  }
}

TEST_F(PlayGround, ATurnIsPaidLeftAndPaidAgain) {
  Enter(40);
  Buy(0);
  Tap("RoundaboutButtonPlay");
  StepSeconds(1);
  EXPECT_EQ(Hub().OnRide, 0) << "the first turn came with the purchase";
  EXPECT_FALSE(Shown("PanelSelectItems"));
  // 40 - 12 = 28: only the purchase was charged, not the first play.
  EXPECT_EQ(prefs->GetInt("Stars", 0), 28);

  Tap("RideBackButton");
  StepSeconds(1);
  EXPECT_EQ(Hub().OnRide, -1);
  EXPECT_EQ(Key("Playground", 0), 0) << "leaving ends the turn";
  EXPECT_EQ(prefs->GetInt("TutorialPlayGroundObjectsRotatePlayGround", 0), 1) << "the ride's hint is done";

  Tap("RoundaboutButtonPlay");
  StepSeconds(1);
  ASSERT_TRUE(Shown("PlayPanel"));
  Tap("PayToPlayButton");
  StepSeconds(1);
  EXPECT_EQ(prefs->GetInt("Stars", 0), 26) << "a turn costs its play price";
  EXPECT_EQ(Hub().OnRide, 0);

  // The playground unloaded mid-turn ends the turn too, and the pet stays in the house.
  Hub().Unload();
  StepSeconds(1);
  EXPECT_EQ(Key("Playground", 0), 0);
  EXPECT_TRUE(RoomManager::instance->Main) << "the pet did not leave with the ride";
}

TEST_F(PlayGround, ATapOnARideInTheViewIsRoutedByItsState) {
  Enter(40);
  Buy(0);
  StepSeconds(1);
  struct Case {
    const char* ride;
    const char* opens;
  };
  // The roundabout is bought with its turn open, the slide is unlocked, the swing locked.
  for (Case c : {Case{"SwingPlayGroundArt", "LockedPanel"}, Case{"SlidePlayGroundArt", "BuyItemPanel"},
                 Case{"RotatePlayGroundArt", "RotatePlayGround"}}) {
    // The roundabout has to come last: its tap puts the pet on the ride, after which the other
    // rides stop answering.
    Tap(c.ride);
    Step();
    EXPECT_TRUE(Shown(c.opens)) << c.ride;
    StepSeconds(1.5);
    if (Shown("BuyItemPanel")) Hub().BuyPanel(0);
    StepSeconds(1);
  }
  ASSERT_EQ(Hub().OnRide, 0);
  const int stars = PrefsSave::Stars;
  Tap("SlidePlayGroundArt");
  StepSeconds(1);
  EXPECT_FALSE(Shown("BuyItemPanel")) << "on a ride, the view's other rides do not answer";
  EXPECT_EQ(Hub().OnRide, 0);
  EXPECT_EQ(PrefsSave::Stars, stars);
}

}  // namespace
