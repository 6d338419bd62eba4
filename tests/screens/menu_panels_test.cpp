// The rating check and panel, the exit offer behind the back key, and the sleep potion.
#include <gtest/gtest.h>

#include <functional>
#include "content/scene_fixture.h"

#include "engine/store/save_store.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

namespace {

class MenuPanelsTest : public scene_test::SceneTest {
 protected:
  void Back() {
    eng::FrameInput in;
    in.keys.push_back(eng::Key::Back);
    Step(1, in);
  }
  void SetBedroomMeter(float value) {
    ValueManager::instance->RoomValues[3].Valuee = value;
    UIManager::CheckPotionButton();
  }
};

TEST_F(MenuPanelsTest, FourHouseStartsInOneRunCountThenResetTheRatingCheck) {
  FinishedFirstRun();
  // Within one run of the app (the scene loaded again, as after a mini-game).
  const int32_t expected[] = {1, 2, 3, 0};
  for (int32_t count : expected) {
    E().LoadScene("Main");
    StepSeconds(1.5);
    EXPECT_EQ(saves->Load("ratecount", -1), count);
    // What a start may offer: day 1 of the daily reward, the run's promotion.
    for (const char* close : {"DailyClose", "PromoClose"}) {
      StepSeconds(1);
      if (Shown(close)) Tap(close);
    }
    StepSeconds(1);
  }
  EXPECT_FALSE(Shown("RatePanel"));  // only its own control opens it
}

TEST_F(MenuPanelsTest, TheRatingChoicesStoreWhetherToAskAgain) {
  const std::pair<const char*, int> choices[] = {{"RateNow", 1}, {"RateLater", 0}, {"RateNever", 1}};
  for (const auto& [button, rate] : choices) {
    SCOPED_TRACE(button);
    FreshStart();
    StartHouse();
    saves->Save("rate", 1 - rate);
    UIManager::instance->EDRate(1);
    StepSeconds(0.5);
    Tap(button);
    EXPECT_EQ(saves->Load("rate", -1), rate);
    EXPECT_EQ(host.Count("Rate"), button == std::string("RateNow") ? 1 : 0);
    StepSeconds(0.75);
    EXPECT_TRUE(UIManager::InUI);  // a moment longer than the panel, so the closing tap reaches nothing
    StepSeconds(0.2);
    EXPECT_FALSE(UIManager::InUI);
    EXPECT_FALSE(Shown("RatePanel"));
  }
}

TEST_F(MenuPanelsTest, NoRatingPanelOverASleepingPet) {
  StartHouse();
  ValueManager::IsSleeping = true;
  UIManager::instance->EDRate(1);
  Step();
  EXPECT_FALSE(Shown("RatePanel"));
}

TEST_F(MenuPanelsTest, TheBackKeyAsksForTheExitOfferOnlyWithNoPanelOpen) {
  StartHouse();
  Tap("SettingsButton");
  StepSeconds(0.6);
  Back();
  EXPECT_EQ(host.Count("ShowExitPanel"), 0);
  Tap("SettingsClose");
  StepSeconds(1);
  Back();
  EXPECT_EQ(host.Count("ShowExitPanel"), 1);

  // No offer from the host: our own exit panel, with the promoted app.
  E().SendMessage("Ads", "NoExitPanelAd", std::string());
  Step();
  EXPECT_TRUE(Shown("ExitPanel"));
  EXPECT_TRUE(UIManager::InUI);
  EXPECT_EQ(host.calls.back().first, "FlurryCall2");
  EXPECT_EQ(host.calls.back().second.rfind("DisplayPromoAppExit ***", 0), 0u);
  // Back over the exit panel closes it, asking for nothing.
  Back();
  StepSeconds(1);
  EXPECT_FALSE(Shown("ExitPanel"));
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(host.Count("ShowExitPanel"), 1);
  Back();
  E().SendMessage("Ads", "NoExitPanelAd", std::string());
  Step();
  // Quitting sends the game to the background; it does not end it.
  Tap("ExitQuit");
  EXPECT_EQ(host.Count("moveToBack"), 1);
  EXPECT_FALSE(Shown("ExitPanel"));
  EXPECT_FALSE(UIManager::InUI);
}

// Over a scene on top of the house, back asks for no exit offer; arrange mode and the wardrobe it leaves.
TEST_F(MenuPanelsTest, TheBackKeyNeverOpensTheExitOfferOverAnotherScreen) {
  // The screen, and the screen state once back has done its part.
  const std::pair<std::string, const char*> cases[] = {
      {"party", "UI"}, {"level map", "None"}, {"arrange", "None"}, {"wardrobe", "None"}};
  for (const auto& [screen, state_after] : cases) {
    SCOPED_TRACE(screen);
    FreshStart();
    StartHouse();
    if (screen == "party") RoomManager::instance->EnterBirthday();
    if (screen == "level map") E().LoadScene("MapLevel", eng::LoadMode::Additive);
    if (screen == "arrange") Tap("ArrangeButton");
    if (screen == "wardrobe") {
      Tap("BedroomButton");
      StepSeconds(1);
      Tap("WardrobeButton");
    }
    StepSeconds(3);
    Back();
    StepSeconds(2);
    EXPECT_EQ(host.Count("ShowExitPanel"), 0);
    EXPECT_FALSE(Shown("ExitPanel"));
    EXPECT_FALSE(UIManager::InUI);
    EXPECT_STREQ(ToString(EnumControl::CurrectState), state_after);
  }
}

TEST_F(MenuPanelsTest, ThePotionIsOfferedAtTwentyAndCostsAHundredAndFiftyCoins) {
  StartHouse();
  SetBedroomMeter(21);
  EXPECT_FALSE(Shown("SleepPotion"));
  SetBedroomMeter(20);
  EXPECT_TRUE(Shown("PotionCoinsButton"));
  EXPECT_FALSE(Shown("PotionVideoButton"));

  PrefsSave::instance->AdCoins(149 - PrefsSave::Coins);
  Tap("PotionCoinsButton");
  EXPECT_EQ(PrefsSave::Coins, 149);
  EXPECT_FLOAT_EQ(ValueManager::instance->RoomValues[3].Valuee, 20);
  EXPECT_TRUE(Shown("PotionCoinsButton"));  // refused: it says why, and stays

  PrefsSave::instance->AdCoins(1);
  Tap("PotionCoinsButton");
  EXPECT_EQ(PrefsSave::Coins, 0);
  EXPECT_FLOAT_EQ(ValueManager::instance->RoomValues[3].Valuee, 70);
  EXPECT_FALSE(Shown("SleepPotion"));
  EXPECT_TRUE(Shown("PotionBurst"));
  StepSeconds(2.5);
  EXPECT_FALSE(Shown("PotionBurst"));
}

TEST_F(MenuPanelsTest, WithAVideoReadyThePotionIsAVideo) {
  StartHouse();
  E().SendMessage("Ads", "SetVideoTrue", std::string());
  SetBedroomMeter(10);
  EXPECT_TRUE(Shown("PotionVideoButton"));
  EXPECT_FALSE(Shown("PotionCoinsButton"));
  const int32_t coins = PrefsSave::Coins;
  Tap("PotionVideoButton");
  ASSERT_EQ(host.calls.back(), (std::pair<std::string, std::string>{"ShowVideo", "SleepPotionAd"}));
  E().SendMessage("Ads", "VideoEndedGood", std::string("SleepPotionAd"));
  Step();
  EXPECT_FLOAT_EQ(ValueManager::instance->RoomValues[3].Valuee, 60);
  EXPECT_EQ(PrefsSave::Coins, coins);
}

}  // namespace
