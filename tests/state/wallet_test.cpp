// The wallet: start balances, spending and paying with the clamp at 0, what is stored, the counters and
// the way to the level map.
#include <limits>

#include "services/enum_control.h"
#include "services/shared_flags.h"
#include "state/house_fixture.h"

namespace {

class Wallet : public test::HouseTest {
 protected:
  // Finds the counter even while its group is hidden. The name must belong to an object that
  // carries a Text.
  std::string Label(const char* name) { return E().FindIncludingInactive(name)->Get<eng::Text>()->text; }
};

TEST_F(Wallet, AFirstStartShowsTheStartBalancesAndLoadsTheIntro) {
  LoadHouse();
  EXPECT_EQ(PrefsSave::Coins, 50);
  EXPECT_EQ(PrefsSave::Diamonds, 10);
  EXPECT_EQ(PrefsSave::Stars, 10);
  EXPECT_EQ(Label("CoinCount"), "50");
  EXPECT_EQ(Label("DiamondCount"), "10");
  EXPECT_EQ(Label("StarsCount"), "10");
  EXPECT_TRUE(PrefsSave::IsSound);
  EXPECT_TRUE(E().IsSceneLoaded("Intro"));
}

TEST_F(Wallet, ALaterStartLoadsTheStoredBalancesAndNoIntro) {
  FinishFirstRun();
  // Balances live in the prefs and the sound switch in the saves. Both are written before the
  // house loads, because the wallet reads them as it starts.
  E().Prefs().SetInt("Coins", 7);
  E().Saves().Save("IsSound", 0);
  LoadHouse();
  EXPECT_EQ(PrefsSave::Coins, 7);
  EXPECT_EQ(Label("CoinCount"), "7");
  EXPECT_FALSE(PrefsSave::IsSound);
  EXPECT_FALSE(E().IsSceneLoaded("Intro"));
}

TEST_F(Wallet, ChangesClampAtZeroAndAreStoredAtOnce) {
  struct Case {
    // The method pointer and the pointer to the static balance let one loop cover all three
    // currencies. The static outlives each restart, so its address stays good from row to row.
    void (PrefsSave::*add)(int32_t);
    int32_t amount;
    const int32_t* balance;
    const char* key;
    const char* label;
    int32_t expected;
  };
  // Each row starts from 50 coins, 10 diamonds and 10 stars. 50 - 80 would be -30 and is held at
  // 0, 10 - 10 lands on 0 exactly, and 10 - 3 leaves 7.
  const Case cases[] = {
      {&PrefsSave::AdCoins, -80, &PrefsSave::Coins, "Coins", "CoinCount", 0},
      {&PrefsSave::AdCoins, 25, &PrefsSave::Coins, "Coins", "CoinCount", 75},
      {&PrefsSave::AdDiamonds, -10, &PrefsSave::Diamonds, "Diamonds", "DiamondCount", 0},
      {&PrefsSave::AdDiamonds, -3, &PrefsSave::Diamonds, "Diamonds", "DiamondCount", 7},
      {&PrefsSave::AdStars, -11, &PrefsSave::Stars, "Stars", "StarsCount", 0},
      {&PrefsSave::AdStars, 5, &PrefsSave::Stars, "Stars", "StarsCount", 15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.amount));
    // Drops what the row before stored. Otherwise the +25 row would start from the 0 left by the
    // -80 row and end at 25, not 75.
    StartAfresh();
    FinishFirstRun();
    LoadHouse();
    (PrefsSave::instance.get()->*c.add)(c.amount);
    EXPECT_EQ(*c.balance, c.expected);
    EXPECT_EQ(Label(c.label), std::to_string(c.expected));
    // Killed right away: the next start reads the new balance.
    RestartGame();
    // The default of -1 tells a key that was never stored from a stored 0.
    EXPECT_EQ(E().Prefs().GetInt(c.key, -1), c.expected);
  }
}

// At the largest balance a reward keeps it there; the most negative change leaves 0.
TEST_F(Wallet, ChangesSaturateInsteadOfWrapping) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  FinishFirstRun();
  E().Prefs().SetInt("Diamonds", kMost);
  E().Prefs().SetInt("Coins", 3);
  LoadHouse();
  // The true sum is five past the largest int32_t, so a plain addition would overflow.
  PrefsSave::instance->AdDiamonds(5);
  EXPECT_EQ(PrefsSave::Diamonds, kMost);
  PrefsSave::instance->AdCoins(std::numeric_limits<int32_t>::min());
  EXPECT_EQ(PrefsSave::Coins, 0);
  // The first reward goes from 0 exactly to the limit without overflow; the second has to
  // saturate.
  PrefsSave::instance->AdCoins(kMost);
  PrefsSave::instance->AdCoins(kMost);
  EXPECT_EQ(PrefsSave::Coins, kMost);
  RestartGame();
  EXPECT_EQ(E().Prefs().GetInt("Diamonds"), kMost);
  EXPECT_EQ(E().Prefs().GetInt("Coins"), kMost);
}

TEST_F(Wallet, CounterGroupsSwapBetweenTheHouseAndThePlayground) {
  FinishFirstRun();
  LoadHouse();
  auto shown = [this](const char* name) { return E().FindIncludingInactive(name)->ActiveSelf(); };
  EXPECT_TRUE(shown("HouseCounters") && shown("HouseCounters2"));
  EXPECT_FALSE(shown("PlaygroundCounters"));
  // Argument 1 shows the playground's group and hides both house groups; 0 asks for the reverse.
  PrefsSave::instance->EDCounter(1);
  EXPECT_FALSE(shown("HouseCounters") || shown("HouseCounters2"));
  EXPECT_TRUE(shown("PlaygroundCounters"));
  // With the list emptied, asking for the house must leave the playground's group as it was, and
  // must not index into the list.
  PrefsSave::instance->ListOfShowCounter.clear();
  PrefsSave::instance->EDCounter(0);  // nothing to swap
  EXPECT_TRUE(shown("PlaygroundCounters"));
}

TEST_F(Wallet, TheLevelMapOpensOnlyFromAFreeHouseAfterTheFirstRun) {
  struct Case {
    const char* name;
    void (*block)(eng::Engine&);
  };
  // Each row after the first sets a single obstacle, so a map that opens points to the one
  // condition that was missed.
  const Case cases[] = {
      {"open", [](eng::Engine&) {}},
      {"screen open", [](eng::Engine&) { UiFlags::InUI = true; }},
      {"first run", [](eng::Engine& e) { e.Prefs().SetInt("IsTutorial", 0); }},
      {"wardrobe", [](eng::Engine&) { PrefsSave::LastRoom = 4; }},
      {"scene on top", [](eng::Engine& e) { e.LoadScene("Birthday", eng::LoadMode::Additive); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    FinishFirstRun();
    LoadHouse();
    // The obstacle is set once the house is loaded, so that each row starts from the same free
    // house.
    c.block(E());
    Step();
    PrefsSave::instance->GoToMapLevel();
    // The map opens after a delay: not yet at 0.2 s, but by 0.4 s. The blocked rows wait just as
    // long, so their closed map is not merely a late one.
    StepSeconds(0.2);
    EXPECT_FALSE(E().IsSceneLoaded("MapLevel"));
    StepSeconds(0.2);
    bool opens = std::string(c.name) == "open";
    EXPECT_EQ(E().IsSceneLoaded("MapLevel"), opens);
    if (opens) {
      EXPECT_TRUE(UiFlags::InUI);
      EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::UI);
    }
  }
}

TEST_F(Wallet, ASecondWalletInTheSceneStepsAsideAndTheNextScenesWalletTakesOver) {
  FinishFirstRun();
  LoadHouse();
  // Kept as a plain address, only to compare which wallet is the instance after the second one
  // appears.
  PrefsSave* first = PrefsSave::instance.get();
  eng::GameObject* extra = E().CreateObject("ExtraWallet");
  extra->Add<PrefsSave>();
  Step();
  EXPECT_EQ(PrefsSave::instance.get(), first);
  EXPECT_EQ(extra->Get<PrefsSave>(), nullptr);  // only the component went; its object stays
  // A scene that replaces the house brings its own wallet, which becomes the instance.
  E().RegisterScene("Payer", [](eng::Engine& e) { e.CreateObject("Wallet")->Add<PrefsSave>(); });
  E().LoadScene("Payer");
  Step(2);
  // The old wallet goes with its scene. If it cleared the instance after the new one had claimed
  // it, this would be empty.
  ASSERT_TRUE(PrefsSave::instance);
  EXPECT_EQ(PrefsSave::instance->Object().Name(), "Wallet");
  EXPECT_FALSE(E().IsSceneLoaded("Main"));
}

}  // namespace
