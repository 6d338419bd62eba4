// Level progression: progress and the blocked level-up, the level-up panel and its three rewards.
#include <algorithm>

#include "services/change_items_scriptable.h"
#include "services/shared_flags.h"
#include "state/house_fixture.h"

namespace {

// Living room: a sofa and a plant; bathroom: a tub; bedroom: a bed, a lamp of which only the default
// exists (priced in diamonds), and a rug.
const char* const kLivingCatalog = R"({"classes": [
  {"name": "Sofa", "items": [{"name": "Old Sofa"}, {"name": "Blue Sofa", "price": 30}, {"name": "Red Sofa", "price": 40}]},
  {"name": "Plant", "items": [{"name": "Pot"}, {"name": "Fern", "price": 10}]}]})";
// The tub class is priced in diamonds, and its first piece has no price. The living-room and
// bathroom draws share one card, so "Gold Tub" is the bathroom's counterpart of "Blue Sofa".
const char* const kBathroomCatalog = R"({"classes": [
  {"name": "Tub", "items": [{"name": "Tub"}, {"name": "Gold Tub", "price": 5, "diamonds": true}]}]})";
// Position in the list is the class number the tests use: Bed 0, Lamp 1, Rug 2. The first item of
// a class is its default, and the prices of the plain bed (25 coins) and the moon lamp (7
// diamonds) are what their duplicates pay.
const char* const kBedroomCatalog = R"({"classes": [
  {"name": "Bed", "items": [{"name": "Plain Bed", "price": 25}, {"name": "Bunk Bed", "price": 60}]},
  {"name": "Lamp", "items": [{"name": "Moon Lamp", "price": 7, "diamonds": true}]},
  {"name": "Rug", "items": [{"name": "Mat"}, {"name": "Round Rug", "price": 15}]}]})";

// Runs the house on small catalogs for rooms 0, 2 and 3, so a test can name the exact piece a draw
// must give.
class Levels : public test::HouseTest {
 protected:
  void SetUp() override {
    assets.overrides["catalog/room0.json"] = kLivingCatalog;
    assets.overrides["catalog/room2.json"] = kBathroomCatalog;
    assets.overrides["catalog/room3.json"] = kBedroomCatalog;
    // The base starts the game, so the catalogs are put in place first.
    HouseTestWith::SetUp();
  }
  // Values a test wants the house to start from must be saved before this call. The first-run
  // flags are set ahead of the load for the same reason.
  void StartHouse() {
    FinishFirstRun();
    LoadHouse();
  }
  LevelManager& Level() { return *LevelManager::instance; }
  // Follows the layout of CardTemplate: child 0 is the button, whose own first child holds the
  // text.
  std::string CardText(eng::GameObject* card) { return card->Child(0)->Child(0)->Get<eng::Text>()->text; }
  // Child 1 is the frame and its first child the picture. For money the width tells the currency:
  // 11 for coins, 22 for diamonds.
  float CardSpriteWidth(eng::GameObject* card) {
    return card->Child(1)->Child(0)->Get<eng::Image>()->sprite.size.x;
  }
  // Opens the panel and waits for the three cards.
  void LevelUp() {
    // The cards come between 0.5 and 0.6 s after the panel opens, so 0.6 s is the shortest round
    // wait that has them all.
    Level().EDLevel(1);
    StepSeconds(0.6);
  }
  std::vector<std::string> CardTexts() {
    std::vector<std::string> out;
    for (eng::GameObject* card : Cards().Children()) out.push_back(CardText(card));
    return out;
  }
};

TEST_F(Levels, TheHouseStartsWithTheStoredLevelAndProgress) {
  E().Saves().Save("Level", 7);
  E().Saves().Save("LevelPrec", 42.5f);
  StartHouse();
  EXPECT_EQ(LevelManager::Level, 7);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 42.5f);
  for (const auto& label : Level().TextLevel) EXPECT_EQ(label->text, "7");
  // Progress runs from 0 to 100 and the bar from 0 to 1, so 42.5 fills 0.425 of it.
  EXPECT_FLOAT_EQ(Level().FillImg->fill_amount, 0.425f);
}

TEST_F(Levels, AFullBarOpensTheBirthdayOnceWhenNothingBlocksIt) {
  StartHouse();
  // The navigation sits on an inactive object and never registers itself, so the test fills the
  // slot by hand.
  RoomPort::slot = ValueManager::instance->RoomMng;  // the house's navigation opens the birthday
  auto birthdays = [this] { return Rooms().birthdays; };
  Level().AdToLevelFloat(95);
  Step();
  EXPECT_EQ(birthdays(), 0);
  // 95 + 10 would be 105; progress is held at 100, and that is also what gets stored.
  Level().AdToLevelFloat(10);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 100);
  EXPECT_TRUE(LevelManager::AlreadyGoToBirthday);
  EXPECT_FLOAT_EQ(E().Saves().Load("LevelPrec", 0.0f), 100);
  EXPECT_FLOAT_EQ(Level().FillImg->fill_amount, 1);
  Step();
  EXPECT_EQ(birthdays(), 1);
  Level().AdToLevelFloat(3);  // a second gain before the birthday is left
  Step();
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 100);
  EXPECT_EQ(birthdays(), 1);
  EXPECT_FALSE(log.Contains("Cannot Load LevelUp"));
}

TEST_F(Levels, ABlockedLevelUpWaitsAtFullForTheNextGain) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the blocking conditions are static flags, which
    // the lambdas reach without a capture.
    void (*block)(bool);
  };
  const Case cases[] = {
      {"asleep", [](bool on) { ValueManager::IsSleeping = on; }},
      {"screen open", [](bool on) { UiFlags::InUI = on; }},
      {"bath", [](bool on) { ValueManager::IsInBath = on; }},
      {"teeth or toilet", [](bool on) { ValueManager::isInToilet = on; }},
      {"wardrobe", [](bool on) { PrefsSave::LastRoom = on ? 4 : 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartAfresh();
    // A line logged by the previous case would satisfy the check below, so the log is emptied for
    // each case.
    log.lines.clear();
    StartHouse();
    c.block(true);
    // From 0 this passes 100 in one gain. The gain is kept up to the cap even though the level-up
    // is refused.
    Level().AdToLevelFloat(120);
    EXPECT_TRUE(log.Contains("Cannot Load LevelUp"));
    EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 100);
    EXPECT_FLOAT_EQ(E().Saves().Load("LevelPrec", 0.0f), 100);
    EXPECT_FALSE(LevelManager::AlreadyGoToBirthday);
    c.block(false);
    Level().AdToLevelFloat(0.5f);  // the next meter gain, once awake
    EXPECT_TRUE(LevelManager::AlreadyGoToBirthday);
  }
}

TEST_F(Levels, TheLevelUpRaisesTheLevelAndHandsOutThreeRewards) {
  StartHouse();
  LevelManager::LevelFloat = 100;
  Level().EDLevel(1);
  EXPECT_TRUE(Panel().ActiveSelf());
  EXPECT_TRUE(UiFlags::InUI);
  EXPECT_EQ(LevelManager::Level, 2);
  EXPECT_EQ(E().Saves().Load("Level", 0), 2);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 0);
  // The default of -1 tells a stored 0 from a key that was never written.
  EXPECT_FLOAT_EQ(E().Saves().Load("LevelPrec", -1.0f), 0);
  EXPECT_FLOAT_EQ(Level().FillImg->fill_amount, 0);
  EXPECT_EQ(Level().TextLevel[1]->text, "2");
  EXPECT_EQ(TakeCalls("FlurryCall2"), (std::vector<test::HostCall>{{"FlurryCall2", "LevelReached : ***2"}}));

  StepSeconds(0.5);
  EXPECT_EQ(Cards().ChildCount(), 0);
  StepSeconds(0.1);
  ASSERT_EQ(Cards().ChildCount(), 3);
  std::vector<std::string> texts = CardTexts();
  // The money card, a living-room or bathroom piece, and a bedroom piece, each newly owned.
  EXPECT_TRUE(texts[1] == "Blue Sofa" || texts[1] == "Gold Tub") << texts[1];
  EXPECT_EQ(texts[2], "Bunk Bed");
  // The arguments are room, class and piece: bedroom, bed, bunk bed. The plain bed at index 0 is
  // the default and is owned as well, so the draw had to pass over it.
  EXPECT_TRUE(ChangeItemsScriptable::IsOwned(3, 0, 1));
  EXPECT_TRUE(ChangeItemsScriptable::IsOwned(3, 0, 0));
}

TEST_F(Levels, TheMoneyCardShowsItsAmountAndPaysItASecondLater) {
  bool saw_coins = false, saw_diamonds = false;
  for (uint64_t s = 1; s <= 12; ++s) {
    SCOPED_TRACE(s);
    // The seed must be set before the restart to shape that run's draws. Twelve seeds are tried so
    // that both currencies turn up, which the last line of the test demands.
    seed = s;
    StartAfresh();
    StartHouse();
    LevelUp();
    // Read once the cards are out but before the money card pays, so the later difference is that
    // payment alone.
    const int32_t coins = PrefsSave::Coins, diamonds = PrefsSave::Diamonds;
    eng::GameObject* card = Level().itemdiamondcoin.get();
    ASSERT_NE(card, nullptr);
    const int amount = std::stoi(CardText(card));
    const bool diamond = CardSpriteWidth(card) == kDiamondSpriteWidth;
    (diamond ? saw_diamonds : saw_coins) = true;
    // The picture decides which range applies, since an amount from 10 to 14 would fit both.
    if (diamond) {
      EXPECT_GE(amount, 5);
      EXPECT_LE(amount, 14);
    } else {
      EXPECT_GE(amount, 10);
      EXPECT_LE(amount, 99);
    }
    // Thirty frames make a second: after 29 the wallet is untouched, and the next one pays.
    Step(29);
    EXPECT_EQ(PrefsSave::Coins, coins);
    EXPECT_EQ(PrefsSave::Diamonds, diamonds);
    Step();
    EXPECT_EQ(PrefsSave::Coins, coins + (diamond ? 0 : amount));
    EXPECT_EQ(PrefsSave::Diamonds, diamonds + (diamond ? amount : 0));
  }
  EXPECT_TRUE(saw_coins && saw_diamonds);
}

TEST_F(Levels, ACompleteClassGivesADuplicateCardPayingItsDefaultsPrice) {
  struct Case {
    int cls;
    bool diamonds;
    int32_t price;
    const char* sparkle;
  };
  const Case cases[] = {{0, false, 25, "CoinSparkle"}, {1, true, 7, "DiamondSparkle"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sparkle);
    level_rooms = {{}, {}, {}, {{c.cls}}, {}};  // the money card and the bedroom's card only
    StartAfresh();
    // Saved after StartAfresh, which empties the stores. Asset 1 is the bunk bed, the one piece
    // besides the default; the lamp class has only its default and is complete without this.
    E().Saves().Save("Room3ClassBedAsset1", 1);  // the whole bed class is owned
    StartHouse();
    for (int time = 0; time < 2; ++time) {
      // Taken before the panel opens because a duplicate pays as its card appears. The money card
      // pays a second later, so it stays out of the difference.
      const int32_t coins = PrefsSave::Coins, diamonds = PrefsSave::Diamonds;
      LevelUp();
      ASSERT_EQ(Cards().ChildCount(), 2);
      eng::GameObject* card = Cards().Child(1);
      EXPECT_EQ(CardText(card), "DUPLICATE +" + std::to_string(c.price));
      EXPECT_EQ(CardSpriteWidth(card), c.diamonds ? kDiamondSpriteWidth : kCoinSpriteWidth);
      EXPECT_EQ(PrefsSave::Coins - coins, c.diamonds ? 0 : c.price);
      EXPECT_EQ(PrefsSave::Diamonds - diamonds, c.diamonds ? c.price : 0);
      eng::GameObject* sparkle = card->FindChild(c.sparkle);
      ASSERT_NE(sparkle, nullptr);
      // Successive duplicates start their sparkle ever later, until the house is loaded again.
      EXPECT_FLOAT_EQ(sparkle->Get<DelayAnimator>()->Delay, 0.8f * time);
      Level().EDLevel(0);
      // Lets the close finish, and any payment still due fall before the next round reads the
      // wallet.
      StepSeconds(2);
    }
  }
}

TEST_F(Levels, TheFurnitureDrawFollowsTheRoomsList) {
  level_rooms[0] = {{1, 0}};     // two classes: always the first
  level_rooms[3] = {{0, 2, 1}};  // three: never the last
  level_rooms[2] = {};           // none: no card
  StartHouse();
  // randomAsset is a position in the room's list, not a class number: position 0 of {1, 0} is the
  // plant class, and positions 0 and 1 of {0, 2, 1} are the bed and the rug.
  for (int draw = 0; draw < 8; ++draw) {
    Level().CrateAsset(0);
    EXPECT_EQ(Level().randomAsset, 0);
    Level().CrateAsset(3);
    EXPECT_LT(Level().randomAsset, 2);
  }
  EXPECT_TRUE(ChangeItemsScriptable::IsOwned(0, 1, 1));   // the fern
  EXPECT_FALSE(ChangeItemsScriptable::IsOwned(0, 0, 1));  // never a sofa
  EXPECT_FALSE(ChangeItemsScriptable::IsOwned(3, 1, 0));  // never the lamp
  // The kitchen's own list still holds class 0, yet it must add no card, as the bathroom's list is
  // empty.
  const int cards = Cards().ChildCount();
  Level().CrateAsset(2);
  Level().CrateAsset(1);  // the kitchen gives the bathroom's pieces
  EXPECT_EQ(Cards().ChildCount(), cards);
}

TEST_F(Levels, TheLevelUpWaitsWhileAScreenIsOpen) {
  StartHouse();
  LevelManager::LevelFloat = 100;
  UiFlags::InUI = true;
  Level().EDLevel(1);
  // A second is well past the 0.6 s the cards need, so a level-up that was merely late would show
  // here.
  StepSeconds(1);
  EXPECT_EQ(LevelManager::Level, 1);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 100);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_EQ(Cards().ChildCount(), 0);
}

TEST_F(Levels, LevelThirtyStaysThirtyAndStillRewards) {
  // Thirty is the highest level: it does not become 31, but the progress is still spent and the
  // cards still come.
  E().Saves().Save("Level", 30);
  StartHouse();
  LevelManager::LevelFloat = 100;
  LevelUp();
  EXPECT_EQ(LevelManager::Level, 30);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, 0);
  EXPECT_EQ(Cards().ChildCount(), 3);
}

TEST_F(Levels, ClosingThePanelShowsTheBannerAndClearsTheCards) {
  StartHouse();
  LevelUp();
  // Drops the calls made while starting and opening, so a banner found later can come only from
  // the close.
  host.TakeCalls();
  Level().EDLevel(0);
  // The flag falls at once, while the panel itself stays up for another 0.6 to 0.7 s.
  EXPECT_FALSE(UiFlags::InUI);
  StepSeconds(0.6);
  EXPECT_TRUE(Panel().ActiveSelf());
  StepSeconds(0.1);
  EXPECT_FALSE(Panel().ActiveSelf());
  EXPECT_EQ(Cards().ChildCount(), 0);
  EXPECT_EQ(TakeCalls("ShowBanner"), (std::vector<test::HostCall>{{"ShowBanner", "UP"}}));
}

TEST_F(Levels, TappingAFurnitureCardSelectsThePieceAndClosesThePanel) {
  StartHouse();
  LevelUp();
  eng::GameObject* bed = Cards().Child(2);
  ASSERT_EQ(CardText(bed), "Bunk Bed");
  bed->Child(0)->Get<eng::Button>()->Click();
  EXPECT_EQ(ChangeItemsScriptable::Selected(3, 0), 1);
  // The piece is selected on the click itself, but the close starts later: the flag is still up
  // here and is down within half a second, and the panel goes after that.
  EXPECT_TRUE(UiFlags::InUI);
  StepSeconds(0.5);
  EXPECT_FALSE(UiFlags::InUI);
  StepSeconds(0.7);
  EXPECT_FALSE(Panel().ActiveSelf());
}

}  // namespace
