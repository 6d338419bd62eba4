// The plate row: the stock on its plates with their counts, the arrows turning it, the free-food plate
// and its video, and the stock kept across leaving the kitchen and restarting the game.
#include <algorithm>

#include "engine/render/renderer.h"
#include "engine/ui/text.h"
#include "kitchen/kitchen_fixture.h"
#include "rooms/kitchen/food_holder.h"
#include "rooms/kitchen/food_scriptable.h"
#include "services/ads.h"

namespace kitchen_test {
namespace {

using Contents = std::vector<std::string>;

class StockTest : public KitchenTest {
 protected:
  eng::GameObject* RowObject() const { return E().FindIncludingInactive("FoodRow"); }
  // What each of the row's children is, in order: "WW", "empty" or the food's catalogue index.
  Contents RowContents() const {
    Contents out;
    for (eng::GameObject* c : RowObject()->Children()) {
      if (auto* plate = c->Get<FoodHolder>())
        out.push_back(std::to_string(plate->WhichOne));
      else
        out.push_back(c->Name() == "WW" ? "WW" : "empty");
    }
    return out;
  }
  std::vector<bool> RowShown() const {
    std::vector<bool> out;
    for (eng::GameObject* c : RowObject()->Children()) out.push_back(c->ActiveSelf());
    return out;
  }
  bool ArrowsShown() const { return Find("FoodArrowLeft") && Find("FoodArrowRight"); }
  std::vector<int> Counts() const {
    std::vector<int> out;
    for (const Food& f : FoodScriptable::Shared()->FoodCollection) out.push_back(f.HowMuch);
    return out;
  }
  int TotalStock() const {
    int n = 0;
    for (const Food& f : FoodScriptable::Shared()->FoodCollection) n += f.HowMuch;
    return n;
  }
  std::string CountOn(int place) const {
    eng::GameObject* plate = RowObject()->Child(place);
    return plate->Child(0)->Get<eng::Text>()->text;
  }
};

TEST_F(StockTest, EmptyStockShowsTheFreeFoodPlaceAndTwoEmptyPlates) {
  LoadKitchen();
  EXPECT_EQ(RowContents(), (Contents{"WW", "empty", "empty"}));
  EXPECT_FALSE(ArrowsShown());
  EXPECT_EQ(food->CountOfPlates, 1);
}

TEST_F(StockTest, EachFoodInStockHasAPlateWithItsCount) {
  StoreStock(kBanana, 3);
  StoreStock(kApple, 1);
  LoadKitchen();
  EXPECT_EQ(RowContents(), (Contents{"WW", "0", "2"}));  // catalogue order
  EXPECT_EQ(CountOn(1), "1");
  EXPECT_EQ(CountOn(2), "3");
  EXPECT_FALSE(ArrowsShown());
  // The count is drawn on the counter at a readable size (the frame fills the 1080 x 1920 view).
  const eng::DrawList& frame = E().LastDrawList();
  auto three = std::find_if(frame.commands.begin(), frame.commands.end(), [](const eng::DrawCommand& c) {
    return c.kind == eng::DrawCommand::Kind::Text && c.text == "3";
  });
  ASSERT_NE(three, frame.commands.end());
  EXPECT_NEAR(three->font_px, 36, 1);
  // Each plate's food is where a finger finds it, on its plate.
  EXPECT_NEAR(ViewportOf(PlateFood(1)).x, 0.5f, 0.01f);
  EXPECT_NEAR(ViewportOf(PlateFood(2)).x, 810.0f / 1080, 0.01f);
  EXPECT_NEAR(ViewportOf(PlateFood(1)).y, 1520.0f / 1920, 0.01f);
}

TEST_F(StockTest, ThreeKindsOfFoodBringTheArrowsThatTurnTheRow) {
  for (int f : {kApple, kCarrot, kBanana}) StoreStock(f, 1);
  LoadKitchen();
  EXPECT_EQ(food->CountOfPlates, 4);
  ASSERT_TRUE(ArrowsShown());
  EXPECT_EQ(RowContents(), (Contents{"WW", "0", "1", "2"}));
  EXPECT_EQ(RowShown(),
            (std::vector<bool>{false, true, true, false}));  // no video offered: its place stays bare

  Tap(Find("FoodArrowRight"));  // the first plate goes to the back
  EXPECT_EQ(RowContents(), (Contents{"0", "1", "2", "WW"}));
  EXPECT_EQ(RowShown(), (std::vector<bool>{true, true, true, false}));
  Step(12);
  EXPECT_EQ(PlateDrag(0)->WhichOne, kApple);
  EXPECT_EQ(PlateDrag(2)->WhichOne, kBanana);
  EXPECT_NEAR(ViewportOf(PlateFood(0)).x, 0.25f, 0.01f);

  Tap(Find("FoodArrowLeft"));  // the last plate comes to the front
  Tap(Find("FoodArrowLeft"));
  EXPECT_EQ(RowContents(), (Contents{"2", "WW", "0", "1"}));
  EXPECT_EQ(RowShown(), (std::vector<bool>{true, false, true, false}));
}

TEST_F(StockTest, TheStockSurvivesLeavingTheKitchenAndARestart) {
  StoreStock(kApple, 2);
  LoadKitchen();
  food->GetFoodWW();  // a free food, saved at once
  const std::vector<int> stock = Counts();
  ASSERT_EQ(TotalStock(), 3);
  const Contents row = RowContents();

  ReenterKitchen();
  EXPECT_EQ(Counts(), stock);
  Restart();
  LoadKitchen();
  EXPECT_EQ(Counts(), stock);
  EXPECT_EQ(RowContents(), row);
}

TEST_F(StockTest, TheFreeFoodPlateOffersAVideoWhenOneIsReady) {
  Ads::IHaveWW = true;
  LoadKitchen();
  ASSERT_NE(Find("FreeFoodPlate"), nullptr);
  Tap(Find("FreeFoodPlate"));
  EXPECT_EQ(HostCalls("ShowVideo"), (std::vector<game::HostCall>{{"ShowVideo", "FoodWV"}}));
  EXPECT_EQ(TotalStock(), 0);  // asked for, not yet watched
}

TEST_F(StockTest, TheFreeFoodVideoPaysOnlyWhenTheHostReportsItWatched) {
  struct Report {
    const char* name;
    const char* video;  // reported watched; nullptr: no report
    int paid;
  };
  const Report cases[] = {{"watched", "FoodWV", 1},
                          {"no report", nullptr, 0},
                          {"another video", "Gift", 0},
                          {"a garbled name", "FoodWV2", 0}};
  for (const Report& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    for (int i = 0; i < 48; ++i) StoreStock(i, 0);
    Ads::IHaveWW = true;
    LoadKitchen();
    Tap(Find("FreeFoodPlate"));
    if (c.video) E().SendMessage("Ads", "VideoEndedGood", std::string(c.video));
    Step();
    EXPECT_EQ(TotalStock(), c.paid);
    if (c.paid) {
      // One of foods 0..34, saved at once and on a plate.
      auto& foods = FoodScriptable::Shared()->FoodCollection;
      int given = static_cast<int>(
          std::find_if(foods.begin(), foods.end(), [](const Food& f) { return f.HowMuch > 0; }) -
          foods.begin());
      EXPECT_LT(given, 35);
      EXPECT_EQ(StoredStock(given), 1);
      EXPECT_EQ(RowContents(), (Contents{"WW", std::to_string(given), "empty"}));
    }
  }
}

TEST_F(StockTest, WithoutAVideoTheFreeFoodPlaceOpensTheShopOnceTheTutorialIsOver) {
  LoadKitchen();
  food->WatchVideoPlate();
  Step();
  EXPECT_TRUE(Find("SupermarketPanel"));
  EXPECT_TRUE(HostCalls("ShowVideo").empty());

  Restart();
  E().Prefs().SetInt("IsTutorial", 0);
  LoadKitchen();
  food->WatchVideoPlate();
  Step();
  EXPECT_FALSE(Find("SupermarketPanel"));
}

TEST_F(StockTest, TheWheelAndTheTutorialAddToTheStockTheKitchenShows) {
  StoreStock(kApple, 4);
  LoadKitchen();
  // Before the kitchen reloads the counts: a gift adds to what is stored, never replaces it.
  FoodScriptable::Shared()->BuyElement(kApple);
  FoodScriptable::Shared()->BuyElement(kRainbowElixir);
  FoodScriptable::Shared()->BuyElement(999);  // no such food: nothing
  EXPECT_EQ(StoredStock(kApple), 5);
  ReenterKitchen();
  EXPECT_EQ(RowContents(), (Contents{"WW", "0", "39"}));
  EXPECT_EQ(CountOn(1), "5");
}

}  // namespace
}  // namespace kitchen_test
