// Feeding by drag: the pet eats what reaches its mouth, refuses when full or needing the toilet, and
// food dropped anywhere else flies back to its plate.
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/pref_store.h"
#include "kitchen/kitchen_fixture.h"
#include "state/level_manager.h"

namespace kitchen_test {
namespace {

constexpr int kLiving = 0, kKitchen = 1, kBathroom = 2, kBedroom = 3;

// Each test stores what the kitchen should find, loads it, then moves the finger and reads back
// the pet's layers, the meters and the stock.
class FeedingTest : public KitchenTest {
 protected:
  // The kitchen with `count` of one food on the first food plate (place 1: the free-food plate is 0).
  void LoadWith(int food_index, int count = 2) {
    // Stock goes to the save store first, because the scene takes its counts from there when it
    // loads.
    StoreStock(food_index, count);
    LoadKitchen();
  }
  std::string PetState(int layer) const { return pet->CurrentState(layer); }
  // Returns on the release frame, before the food is swallowed, so tests that look at the stock
  // step on for half a second more.
  void Feed(double seconds = 1) { DragObject(PlateFood(1), kMouthOnScreen, seconds); }
  // Adding 0.5 rounds to the nearest frame: a quotient of 29.99 gives 30 frames, where a bare cast
  // would give 29.
  void StepSeconds(double s) { Step(static_cast<int>(s / kFrame + 0.5)); }
};

TEST_F(FeedingTest, TheRunnersDragToTheMouthFeedsThePet) {
  LoadWith(kApple, 2);
  // At 40 all four meters have room to rise, so a gain on the wrong one would show.
  for (int m = 0; m < 4; ++m) SetMeter(m, 40);
  const float progress = LevelManager::LevelFloat;

  Feed();
  EXPECT_EQ(PetState(0), "EatEnd");
  EXPECT_FLOAT_EQ(Meter(kKitchen), 50);  // an apple is worth 10
  // Level progress takes a fifth of the points gained, so 10 points add 2.
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, progress + 10 * 0.2f);
  EXPECT_TRUE(CharacterControll::IsDirtyTeeths);
  EXPECT_EQ(E().Saves().Load("IsDirtyTeeths", 0), 1);
  // The stock changes once the food has shrunk into the mouth.
  EXPECT_EQ(Stock(kApple), 2);
  // Half a second covers the swallowing, after which the live count and the saved one have both
  // gone from 2 to 1.
  StepSeconds(0.5);
  EXPECT_EQ(Stock(kApple), 1);
  EXPECT_EQ(StoredStock(kApple), 1);
  EXPECT_FLOAT_EQ(Meter(kLiving), 40);
  EXPECT_FLOAT_EQ(Meter(kBathroom), 40);
  // The row is rebuilt with the one apple left on its plate.
  Step(12);
  ASSERT_NE(PlateFood(1), nullptr);
  EXPECT_EQ(PlateDrag(1)->WhichOne, kApple);
  EXPECT_FLOAT_EQ(PlateFood(1)->LocalScale().x, 1.5f);
}

TEST_F(FeedingTest, TheLastOneEatenLeavesAnEmptyRow) {
  LoadWith(kBanana, 1);
  Feed();
  StepSeconds(0.5);
  Step(12);
  EXPECT_EQ(Stock(kBanana), 0);
  EXPECT_EQ(StoredStock(kBanana), 0);
  EXPECT_EQ(PlateFood(1), nullptr);
}

TEST_F(FeedingTest, TheHeadFollowsTheFoodAndTheMouthOpensNearIt) {
  LoadWith(kApple);
  eng::Animator* anim = pet->Anim.get();
  // This local hides the fixture's member of the same name, which is the FoodManager.
  eng::GameObject* food = PlateFood(1);
  Press(ViewportOf(food));
  EXPECT_EQ(PetState(2), "Eat_Start");
  // Low and to the right of the head: the head looks down and right, the mouth stays shut.
  for (int k = 0; k < 10; ++k) Move({0.8f, 0.8f});
  // Both parameters have their middle at 0.5. Screen y grows downwards while the look parameter
  // falls, so a finger at y 0.8 gives a value under 0.5.
  EXPECT_GT(anim->GetFloat("LookAtKitchenX"), 0.5f);
  EXPECT_LT(anim->GetFloat("LookAtKitchenY"), 0.5f);
  EXPECT_FLOAT_EQ(anim->LayerWeight(1), 1);
  EXPECT_FLOAT_EQ(anim->LayerWeight(2), 0);
  EXPECT_GT(PlateDrag(1)->Distancee, 0.1f);
  // Food in the hand is drawn larger: 1.9 against the 1.5 it has on its plate.
  EXPECT_FLOAT_EQ(food->LocalScale().x, 1.9f);
  // At the mouth it opens.
  for (int k = 0; k < 10; ++k) Move(kMouthOnScreen);
  EXPECT_FLOAT_EQ(anim->LayerWeight(2), 1);
  EXPECT_TRUE(PlateDrag(1)->EatColl);
  ASSERT_TRUE(PlateDrag(1)->item);
  // rfind from position 0 matches only at the start, so this is a prefix check and any suffix on
  // the name is accepted.
  EXPECT_EQ(PlateDrag(1)->item->Name().rfind("EatColl", 0), 0u);  // the mouth trigger it touched
  Release(kMouthOnScreen);
  for (int layer : {1, 2, 3}) EXPECT_FLOAT_EQ(anim->LayerWeight(layer), 0);
}

TEST_F(FeedingTest, FoodDroppedAwayFromTheMouthFliesBackAndChangesNothing) {
  LoadWith(kApple);
  for (int m = 0; m < 4; ++m) SetMeter(m, 40);
  eng::GameObject* food = PlateFood(1);
  const eng::Vec3 home = food->LocalPosition();

  DragObject(food, kAway, 0.5);
  // The drag returns on the release frame, so the flight home has only begun here.
  EXPECT_NE(food->LocalPosition(), home);
  EXPECT_TRUE(PlateDrag(1)->canBack);
  WaitHome(PlateDrag(1));
  EXPECT_EQ(food->LocalPosition(), home);
  EXPECT_FLOAT_EQ(food->LocalScale().x, 1.5f);
  EXPECT_EQ(PlateDrag(1)->Shadow->color, (eng::Color{0, 0, 0, 1}));
  EXPECT_EQ(Stock(kApple), 2);
  for (int m = 0; m < 4; ++m) EXPECT_FLOAT_EQ(Meter(m), 40);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeths);
  EXPECT_NE(PetState(0), "EatEnd");
}

TEST_F(FeedingTest, ATapWithoutDragSendsThePetBackToItsIdle) {
  LoadWith(kApple);
  SetMeter(kKitchen, 10);  // hungry: the kitchen idle
  eng::GameObject* food = PlateFood(1);
  const eng::Vec3 home = food->LocalPosition();
  // Press and release hit the same point with no move between them, so no flight home starts.
  Tap(food);
  EXPECT_EQ(PetState(0), "Kitchen_Iddle");
  Step();
  EXPECT_EQ(food->LocalPosition(), home);
  EXPECT_FALSE(PlateDrag(1)->canBack);
  EXPECT_EQ(Stock(kApple), 2);
}

// The two meters are saved before the kitchen loads; `eats` picks the expected outcome in every
// check that follows.
struct Appetite {
  const char* name;
  float kitchen, bathroom;
  bool eats;
};

TEST_F(FeedingTest, ThePetEatsOnlyWhenNotFullAndNotNeedingTheToilet) {
  // The cases sit on both sides of each limit: the pet refuses at 100 but not at 99.9, and needs
  // the toilet below 20 but not at 20 itself.
  const Appetite cases[] = {
      {"kitchen full", 100, 50, false},
      {"kitchen almost full", 99.9f, 50, true},
      {"bathroom at 20", 50, 20, true},
      {"bathroom at 19.9", 50, 19.9f, false},
  };
  for (const Appetite& c : cases) {
    SCOPED_TRACE(c.name);
    // A restart keeps the data folder, so each case must overwrite every saved value it depends
    // on.
    Restart();
    E().Saves().Save("ValueKitchen", c.kitchen);
    E().Saves().Save("ValueWc", c.bathroom);
    // A case that eats saves 1 here, and without this reset the flag would carry over into the
    // refusal after it.
    E().Saves().Save("IsDirtyTeeths", 0);
    StoreStock(kApple, 1);
    LoadKitchen();
    Press(ViewportOf(PlateFood(1)));
    EXPECT_EQ(PetState(2), c.eats ? "Eat_Start" : "NoEat");
    // Each move aims halfway between the food's present place and the mouth, so the finger closes
    // in gradually; the five moves after it rest on the mouth itself.
    for (int k = 0; k < 30; ++k) Move(eng::Lerp(ViewportOf(PlateFood(1)), kMouthOnScreen, 0.5f));
    for (int k = 0; k < 5; ++k) Move(kMouthOnScreen);
    Release(kMouthOnScreen);
    EXPECT_EQ(PetState(0), c.eats ? "EatEnd" : "NoEatReaction");
    StepSeconds(1);
    EXPECT_EQ(Stock(kApple), c.eats ? 0 : 1);
    // The meter stops at 100: 99.9 plus 10 gives 100, while 50 gives 60.
    EXPECT_FLOAT_EQ(Meter(kKitchen), c.eats ? std::min(100.0f, c.kitchen + 10) : c.kitchen);
    EXPECT_EQ(CharacterControll::IsDirtyTeeths, c.eats);
    if (!c.eats) {
      ASSERT_NE(PlateDrag(1), nullptr);
      EXPECT_FALSE(PlateDrag(1)->canBack);  // home again, untouched
    }
  }
}

// `rise` is indexed like the meters and holds the gain over the starting 30, not the final value.
struct Meal {
  const char* name;
  int food;
  bool tutorial;
  float rise[4];  // living, kitchen, bathroom, bedroom
  int reaction;   // "LikeDislike"
};

TEST_F(FeedingTest, EachMealRaisesItsMeters) {
  // In the tutorial a meal gives the kitchen 50 whatever was eaten: the tea no longer raises the
  // bedroom, though its reaction stays 3.
  const Meal cases[] = {
      {"apple", kApple, false, {0, 10, 0, 0}, 0},
      {"carrot, disliked", kCarrot, false, {0, 8, 0, 0}, 2},
      {"joy potion: the living room", kJoyPotion, false, {50, 0, 0, 0}, 3},
      {"feast box: the kitchen", kFeastBox, false, {0, 50, 0, 0}, 3},
      {"sleepy tea: the bedroom", kSleepyTea, false, {0, 0, 0, 50}, 3},
      {"rainbow elixir: all four", kRainbowElixir, false, {50, 50, 50, 50}, 4},
      {"a food after the specials", kDrumstick, false, {0, 28, 0, 0}, 0},
      {"any food in the tutorial", kApple, true, {0, 50, 0, 0}, 0},
      {"a special in the tutorial", kSleepyTea, true, {0, 50, 0, 0}, 3},
  };
  for (const Meal& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    // The stored flag reads backwards: 0 means the tutorial is still running, 1 that it is over.
    E().Prefs().SetInt("IsTutorial", c.tutorial ? 0 : 1);
    // From 30 the largest rise, 50, ends at 80, so the cap at 100 never hides part of a gain.
    for (const char* key : {"ValueLiving", "ValueKitchen", "ValueWc", "ValueBedroom"})
      E().Saves().Save(key, 30.0f);
    StoreStock(c.food, 1);
    LoadKitchen();
    Feed();
    EXPECT_EQ(pet->Anim->GetInt("LikeDislike"), c.reaction);
    // All four meters are compared, so a meal that also fed a wrong one fails.
    for (int m = 0; m < 4; ++m) EXPECT_FLOAT_EQ(Meter(m), 30 + c.rise[m]) << "meter " << m;
    StepSeconds(0.5);
    EXPECT_EQ(Stock(c.food), 0);
  }
}

TEST_F(FeedingTest, AMealAtAFullMeterStillDirtiesTheTeethAndUsesTheItem) {
  // Saved ahead of the load, so the living room meter is already full when the potion would add
  // its 50.
  E().Saves().Save("ValueLiving", 100.0f);
  LoadWith(kJoyPotion, 1);
  Feed();
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Meter(kLiving), 100);
  EXPECT_TRUE(CharacterControll::IsDirtyTeeths);
  EXPECT_EQ(Stock(kJoyPotion), 0);
}

TEST_F(FeedingTest, ANewDragWaitsUntilTheFoodIsHome) {
  LoadWith(kApple, 1);
  eng::GameObject* food = PlateFood(1);
  const eng::Vec3 home = food->LocalPosition();
  DragObject(food, {0.1f, 0.2f}, 0.3);
  // Caught again on its way home: it does not follow the finger and keeps flying home.
  Press(ViewportOf(food));
  Move(kMouthOnScreen);
  Move(kMouthOnScreen);
  EXPECT_FALSE(PlateDrag(1)->Dragged);
  // Had the press caught the food, letting go at the mouth would have fed the pet; the stock and
  // teeth checks below rule that out.
  Release(kMouthOnScreen);
  WaitHome(PlateDrag(1));
  EXPECT_EQ(food->LocalPosition(), home);
  EXPECT_EQ(Stock(kApple), 1);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeths);
}

TEST_F(FeedingTest, AFoodBeingSwallowedIsEatenOnce) {
  // With three in stock and the meter at 20, a second meal would show as 1 left and 40 instead of
  // 2 and 30.
  LoadWith(kApple, 3);
  SetMeter(kKitchen, 20);
  Feed();
  // A tap on it while it shrinks into the mouth is not a second meal.
  eng::GameObject* food = PlateFood(1);
  // Feed has just released the food, so this press lands while it is still shrinking.
  Press(ViewportOf(food));
  Release(ViewportOf(food));
  StepSeconds(0.5);
  EXPECT_FLOAT_EQ(Meter(kKitchen), 30);
  EXPECT_EQ(Stock(kApple), 2);
}

}  // namespace
}  // namespace kitchen_test
