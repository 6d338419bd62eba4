// The shop: opening and closing it, its pages, buying with coins or diamonds, the bought item's fall,
// and the catalogue it sells.
#include <sqlite3.h>

#include <cerrno>
#include <functional>

#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_fixture.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "state/prefs_save.h"
#include "support/fault_vfs.h"

namespace kitchen_test {
namespace {

// The first five pages take items 0 to 44, and the sixth takes the last three, 45 to 47.
constexpr int kPages = 6;  // 48 items, nine to a page

class SupermarketTest : public KitchenTest {
 protected:
  // Waits out the opening slide, because a page change asked for while a page is still sliding is
  // dropped.
  void OpenShop() {
    FoodManager::EDSuper(1);
    StepSeconds(0.7);  // the page has slid in
  }
  // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 41.9999 gives 42 frames,
  // where plain truncation would give 41.
  void StepSeconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
  bool ShopShown() const { return Find("SupermarketPanel") != nullptr; }
  eng::GameObject* Page(int p) const { return food->CasesSuper.at(p).get(); }
  // Gives -1 when no page is active, so a comparison with a real page number fails then too.
  int ShownPage() const {
    int shown = -1;
    for (int p = 0; p < kPages; ++p)
      if (Page(p)->ActiveSelf()) shown = shown < 0 ? p : -2;  // -2: more than one
    return shown;
  }
  // Sets the wallet of a kitchen already loaded, so it is called after LoadKitchen. The tests that
  // also check the stored amounts write the prefs before loading instead.
  void SetWallet(int coins, int diamonds) {
    PrefsSave::Coins = coins;
    PrefsSave::Diamonds = diamonds;
  }
  // Walks from item i's card to its price tag, whose first child is the number; the tag's next two
  // children show the currency.
  std::string PriceOf(int i) const {
    return food->ListEditor.at(i)->Child(0)->Child(0)->Get<eng::Text>()->text;
  }
};

TEST_F(SupermarketTest, OpeningShowsAPageButTheLastTwoAndHoldsTheHouse) {
  LoadKitchen();
  FoodManager::EDSuper(1);
  EXPECT_TRUE(ShopShown());
  EXPECT_TRUE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::UI);
  // The opening page is not fixed, so the test reads it from the screen and then holds both
  // counters to it. CountSuper can run ahead of the page shown once arrows are tapped during a
  // slide.
  const int page = ShownPage();
  EXPECT_GE(page, 0);
  // 6 - 3 = 3, so the shop may open on pages 0 to 3, but not on 4 or 5.
  EXPECT_LE(page, kPages - 3);
  EXPECT_EQ(food->CaseFood, page);
  EXPECT_EQ(food->CountSuper, page);
  // It slides in from the right while its shelf grows in.
  EXPECT_FLOAT_EQ(Page(page)->LocalPosition().x, 2000);
  EXPECT_TRUE(FoodManager::Moving);
  StepSeconds(0.7);
  EXPECT_FLOAT_EQ(Page(page)->LocalPosition().x, 0);
  EXPECT_FLOAT_EQ(Page(page)->Child(0)->LocalScale().x, 1);
  EXPECT_FALSE(FoodManager::Moving);
}

TEST_F(SupermarketTest, TheShopStaysShutWhileAMenuIsOpenOrThePetSleeps) {
  for (bool sleeping : {false, true}) {
    SCOPED_TRACE(sleeping ? "asleep" : "a menu open");
    Restart();
    LoadKitchen();
    // One condition is set in each round, InUI alone and then IsSleeping alone, so a failure tells
    // which of them no longer keeps the shop shut.
    UIManager::InUI = !sleeping;
    ValueManager::IsSleeping = sleeping;
    FoodManager::EDSuper(1);
    Step();
    EXPECT_FALSE(ShopShown());
    // A refused opening must leave the state alone, or the house would be held with no shop to
    // close.
    EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
  }
}

TEST_F(SupermarketTest, ClosingClearsTheFallenItemsAndGivesTheHouseBack) {
  LoadKitchen();
  SetWallet(100, 0);
  OpenShop();
  // The first item of the page shown: page 2 gives item 18. Opening pages end at 3, so this is at
  // most item 27, below the diamond items that start at 36, and coins can pay for it.
  food->BuyFood(food->CaseFood * 9);
  ASSERT_EQ(food->CaseForFalled->ChildCount(), 1);
  // Drops the host calls made so far, so that the exact list compared at the end holds only those
  // of the closing.
  host.TakeCalls();

  Tap(Find("ShopClose"));
  EXPECT_TRUE(ShopShown());  // for 0.3 s
  StepSeconds(0.4);
  EXPECT_FALSE(ShopShown());
  EXPECT_EQ(food->CaseForFalled->ChildCount(), 0);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, EnumControl::What::None);
  EXPECT_EQ(HostCalls("ShowBanner"), (std::vector<game::HostCall>{{"ShowBanner", "UP"}}));
}

// One purchase: the catalogue index, the wallet before and after it, and whether the stock should
// go from 0 to 1.
struct Purchase {
  const char* name;
  int food;
  int coins, diamonds;
  bool bought;
  int coins_after, diamonds_after;
};

TEST_F(SupermarketTest, ItemsAreBoughtWithEnoughCoinsOrDiamondsOnly) {
  // The rows fix the prices: an apple costs 5 coins, the elixir 12 diamonds and the joy potion 5
  // diamonds, since 9 leaves 4. In the third row 500 coins do not make up for one missing diamond.
  const Purchase cases[] = {
      {"the exact price in coins", kApple, 5, 3, true, 0, 3},
      {"one coin short", kApple, 4, 3, false, 4, 3},
      {"coins for a diamond item", kRainbowElixir, 500, 11, false, 500, 11},
      {"the exact price in diamonds", kRainbowElixir, 500, 12, true, 500, 0},
      {"more than enough", kJoyPotion, 0, 9, true, 0, 4},
  };
  for (const Purchase& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // Stock and wallet are stored before the load, so the kitchen starts from them and a stock of
    // 1 afterwards can only come from this purchase.
    StoreStock(c.food, 0);
    E().Prefs().SetInt("Coins", c.coins);
    E().Prefs().SetInt("Diamonds", c.diamonds);
    LoadKitchen();
    OpenShop();
    food->BuyFood(c.food);
    EXPECT_EQ(PrefsSave::Coins, c.coins_after);
    EXPECT_EQ(PrefsSave::Diamonds, c.diamonds_after);
    // The stores must agree with memory right after the purchase, without waiting for a later
    // save.
    EXPECT_EQ(E().Prefs().GetInt("Coins"), c.coins_after);
    EXPECT_EQ(E().Prefs().GetInt("Diamonds"), c.diamonds_after);
    EXPECT_EQ(Stock(c.food), c.bought ? 1 : 0);
    EXPECT_EQ(StoredStock(c.food), c.bought ? 1 : 0);
  }
}

// A purchase the disk refuses to save is refused on screen too: nothing spent, nothing stocked, in
// memory or in the stores, now or after a restart.
TEST_F(SupermarketTest, APurchaseThatCannotBeSavedIsRefusedAndSpendsNothing) {
  {
    // Declared in its own block so that it outlives the stores opened through it: Stop() runs
    // before the block ends.
    test::FaultVfs vfs;
    Restart();  // the stores now go through the test layer
    StoreStock(kApple, 0);
    E().Prefs().SetInt("Coins", 100);
    E().Prefs().Save();
    LoadKitchen();
    OpenShop();
    // Set only after loading and opening, so the setup's own writes succeed and the purchase is
    // what meets the full disk.
    vfs.Fail({test::FsCall::kWrite, 1, true, SQLITE_FULL, ENOSPC});
    food->BuyFood(kApple);
    EXPECT_EQ(PrefsSave::Coins, 100);
    EXPECT_EQ(E().Prefs().GetInt("Coins"), 100);
    EXPECT_EQ(Stock(kApple), 0);
    EXPECT_EQ(StoredStock(kApple), 0);
    // Writing works again before the shutdown, so a coin wrongly spent in memory could still be
    // saved here, and the restart below would reveal it.
    vfs.Heal();
    Stop();
  }
  Restart();
  EXPECT_EQ(E().Prefs().GetInt("Coins"), 100);
  EXPECT_EQ(StoredStock(kApple), 0);
}

TEST_F(SupermarketTest, ATappedItemIsBoughtAndFallsFromItsPlace) {
  LoadKitchen();
  SetWallet(1000, 100);
  OpenShop();
  const int page = food->CaseFood;
  // With page 2 shown this is 2 * 9 + 4 = 22. NewValue later holds only the place on the page, 4,
  // which also picks the fall point.
  const int i = page * 9 + 4;  // the middle of the shelf
  eng::GameObject* button = Find("ShopItem" + std::to_string(i));
  ASSERT_NE(button, nullptr);
  Step();
  Tap(button);
  EXPECT_EQ(Stock(i), 1);
  EXPECT_EQ(food->NewValue, 4);
  eng::GameObject* copy = food->FallObj.get();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->Get<eng::Image>()->sprite, FoodScriptable::Shared()->FoodCollection[i].Spritee[0]);
  EXPECT_NEAR(copy->Position().x, food->FallPoints[4]->Position().x, 1);
  // Long enough for the fall and the punch of the scale to end; the checks below allow a small
  // remainder.
  StepSeconds(2.2);
  EXPECT_NEAR(copy->Position().x, food->FallTo.x, 0.5f);
  EXPECT_NEAR(copy->Position().y, food->FallTo.y, 0.5f);
  EXPECT_NEAR(copy->LocalScale().x, 1, 0.05f);  // punched out and settled back
  EXPECT_TRUE(food->FallObj);                   // it stays until the shop closes
  // The row shows the new plate behind the shop.
  EXPECT_EQ(PlateDrag(1)->WhichOne, i);
}

TEST_F(SupermarketTest, ABoughtItemFallsFromItsPlaceOnThePageShown) {
  LoadKitchen();
  SetWallet(0, 100);
  OpenShop();
  food->ArrowSuper(1);
  // The shop opens somewhere on pages 0 to 3, so the arrow is pressed until page 4 comes. Each
  // further press waits for the slide before it, or it would be dropped: from page 2 the loop runs
  // once, from page 3 not at all.
  while (food->CaseFood != 4) {
    StepSeconds(0.5);
    food->ArrowSuper(1);
  }
  StepSeconds(0.5);
  // 38 = 4 * 9 + 2, hence place 2. It is a diamond item, which is why the wallet holds no coins.
  food->BuyFood(kSleepyTea);  // 38: the third place of page 4
  EXPECT_EQ(food->NewValue, 2);
  EXPECT_NEAR(food->FallObj->Position().x, food->FallPoints[2]->Position().x, 1);
  EXPECT_NEAR(food->FallObj->Position().y, food->FallPoints[2]->Position().y, 1);
}

TEST_F(SupermarketTest, PageArrowsWrapAndASlideDropsFurtherChanges) {
  LoadKitchen();
  OpenShop();
  // At most 3, so start + 2 is at most 5 and the two taps below do not wrap.
  const int start = food->CountSuper;
  // Twice during one slide: the counter moves twice, the page shown is the first change's.
  Tap(Find("ShopArrowRight"));
  Tap(Find("ShopArrowRight"));
  EXPECT_EQ(food->CountSuper, start + 2);
  EXPECT_EQ(ShownPage(), start + 1);
  // Only the side matters: a positive x becomes 1, anything else -1.
  EXPECT_FLOAT_EQ(Page(start + 1)->LocalPosition().x > 0 ? 1 : -1, -1);  // came in from the left
  StepSeconds(0.5);

  // The arrows count on from CountSuper, not from the page shown, so setting it to 5 is enough to
  // test the wrap to 0.
  food->CountSuper = kPages - 1;
  food->ArrowSuper(1);
  EXPECT_EQ(food->CountSuper, 0);
  EXPECT_EQ(ShownPage(), 0);
  // Without this wait the step back would fall into the running slide and the page would not
  // change.
  StepSeconds(0.5);
  food->ArrowSuper(0);
  EXPECT_EQ(food->CountSuper, kPages - 1);
  EXPECT_EQ(ShownPage(), kPages - 1);
  EXPECT_GT(Page(kPages - 1)->LocalPosition().x, 0);  // from the right
}

TEST_F(SupermarketTest, EachActionHasItsSound) {
  struct Case {
    const char* name;
    std::function<void(FoodManager&)> act;
    std::vector<int> sounds;  // global library indices, in play order
  };
  const Case cases[] = {
      {"opening: a click, then the page's sound", [](FoodManager&) { FoodManager::EDSuper(1); }, {0, 3}},
      {"closing: a click", [](FoodManager&) { FoodManager::EDSuper(0); }, {0}},
      {"a page arrow: the arrow, then the page", [](FoodManager& f) { f.ArrowSuper(1); }, {2, 3}},
      {"a row arrow", [](FoodManager& f) { f.Arrows(true); }, {2}},
      {"buying food", [](FoodManager& f) { f.BuyFood(kApple); }, {11}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    E().Prefs().SetInt("Coins", 100);
    LoadKitchen();
    // Acts on a freshly loaded house without opening the shop first, so the opening's click and
    // page sound do not mix into the other rows.
    c.act(*food);
    StepSeconds(0.3);
    EXPECT_EQ(SoundsPlayed(), c.sounds);
  }
}

TEST_F(SupermarketTest, PriceTagsShowThePriceAndItsCurrency) {
  LoadKitchen();
  // One item of each currency: the tag's second child must show for coins only, its third for
  // diamonds only.
  for (int i : {kApple, kRainbowElixir}) {
    const Food& item = FoodScriptable::Shared()->FoodCollection[i];
    eng::GameObject* tag = food->ListEditor[i]->Child(0);
    EXPECT_EQ(PriceOf(i), std::to_string(item.Price));
    EXPECT_EQ(tag->Child(1)->ActiveSelf(), !item.IsDiamond);
    EXPECT_EQ(tag->Child(2)->ActiveSelf(), item.IsDiamond);
  }
}

TEST_F(SupermarketTest, TheCatalogueHasFoodsThenTheFourSpecialItemsThenFoodsAgain) {
  LoadKitchen();
  const std::vector<Food>& foods = FoodScriptable::Shared()->FoodCollection;
  // Stops the test here on a wrong size, since the indices 36 to 39 below would otherwise read
  // past the end of a short list.
  ASSERT_EQ(foods.size(), 48u);
  EXPECT_EQ(food->CasesSuper.size(), static_cast<size_t>(kPages));
  EXPECT_EQ(food->ListEditor.size(), foods.size());
  EXPECT_EQ(foods[kApple].Spritee[0], E().Render().LoadSprite("art/food/apple.svg"));
  EXPECT_FALSE(foods[kApple].IsDiamond);
  EXPECT_LE(foods[kApple].Price, 6);
  // In catalogue order: joy_potion is item 36, feast_box 37, sleepy_tea 38 and rainbow_elixir 39.
  const char* specials[] = {"joy_potion", "feast_box", "sleepy_tea", "rainbow_elixir"};
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(specials[s]);
    const Food& f = foods[36 + s];
    EXPECT_TRUE(f.IsDiamond);
    EXPECT_EQ(f.Spritee[0], E().Render().LoadSprite(std::string("art/food/") + specials[s] + ".svg"));
  }
  for (size_t i = 0; i < foods.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(foods[i].Spritee[0]);
    EXPECT_GT(foods[i].Price, 0);
    EXPECT_GT(foods[i].HowMuchAd, 0);
  }
  // A broken catalogue is reported in the log with these words, so their absence means it loaded
  // without complaint.
  EXPECT_FALSE(log.Contains("Food catalog"));
}

TEST_F(SupermarketTest, AMissingCatalogueLeavesAnEmptyShop) {
  // Valid JSON, but the food has nothing except its id. One such entry empties the whole catalogue
  // rather than being skipped. The override has to be in place before LoadKitchen.
  assets.overrides["catalog/food.json"] = "{\"foods\": [{\"id\": \"apple\"}]}";
  LoadKitchen();
  EXPECT_TRUE(FoodScriptable::Shared()->FoodCollection.empty());
  EXPECT_TRUE(log.Contains("Food catalog catalog/food.json is broken"));
  // Opening and buying must cope with empty lists: there is no page to show and no item 0.
  FoodManager::EDSuper(1);
  food->BuyFood(0);
  Step();
  EXPECT_TRUE(food->CasesSuper.empty());
}

}  // namespace
}  // namespace kitchen_test
