// The house scene as a player finds it: the rooms one at a time, the controls in them, the furniture
// where the art says, the level-up panel and the night.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "character/character_controll.h"
#include "content/scene_fixture.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "state/level_manager.h"
#include "state/value_manager.h"

namespace {

// Fixture for the house tests. It judges the current room by what is active in the scene, so a
// test can compare that with the room the game has stored.
class MainSceneTest : public scene_test::SceneTest {
 protected:
  // The room whose set is shown; -1 when none or more than one is.
  int ShownRoom() {
    // -1 means none found yet and -2 more than one. With rooms 0 and 2 active, it goes from -1 to
    // 0 to -2, stays there whatever follows, and is returned as -1.
    int shown = -1;
    const auto& rooms = RoomManager::instance->Rooms;
    for (size_t r = 0; r < rooms.size(); ++r)
      if (rooms[r].Roomm->ActiveInHierarchy()) shown = shown == -1 ? static_cast<int>(r) : -2;
    return shown < 0 ? -1 : shown;
  }
};

TEST_F(MainSceneTest, TheFiveRoomsOneAtATimeTheWardrobeThroughTheBedroom) {
  StartHouse();
  ASSERT_EQ(ShownRoom(), 0);
  struct Move {
    const char* tap;
    int room;
  };
  // The order matters, since a tap needs its button on screen: the wardrobe is entered from the
  // bedroom, and its exit leads back to room 3.
  const Move moves[] = {{"KitchenButton", 1},  {"BathroomButton", 2}, {"BedroomButton", 3},
                        {"WardrobeButton", 4}, {"WardrobeExit", 3},   {"LivingRoomButton", 0}};
  for (const Move& m : moves) {
    SCOPED_TRACE(m.tap);
    Tap(m.tap);
    StepSeconds(1);
    // The stored room and the visible one are checked separately, as either could change without
    // the other.
    EXPECT_EQ(PrefsSave::LastRoom, m.room);
    EXPECT_EQ(ShownRoom(), m.room);
  }
  // Back from the wardrobe, the pet moves as in the house again.
  EXPECT_EQ(RoomManager::instance->Main->Anim->Controller(), RoomManager::instance->Main->AnimControllers[0]);
}

TEST_F(MainSceneTest, TheWardrobeOpensInItsArrangeModeWithTheHouseControlsAway) {
  StartHouse();
  Tap("BedroomButton");
  StepSeconds(0.5);
  Tap("WardrobeButton");
  StepSeconds(0.8);
  EXPECT_TRUE(Shown("WardrobeArrange"));
  EXPECT_FALSE(Shown("HUD"));
  EXPECT_TRUE(Shown("TopBar"));  // prices are paid from the counters
  Tap("ClothesClass");
  StepSeconds(0.2);
  EXPECT_TRUE(Shown("ItemBrowser"));
  EXPECT_TRUE(Shown("ArrowRight"));
}

TEST_F(MainSceneTest, TheCurrentRoomsButtonIsRingedAndCannotBePressed) {
  StartHouse();
  Tap("BathroomButton");
  StepSeconds(0.5);
  EXPECT_FALSE(Object("BathroomButton")->Get<eng::Button>()->interactable);
  EXPECT_TRUE(Object("BathroomSlot")->FindChild("Ring")->ActiveSelf());
  // A neighbour's ring is checked too, because rings that were simply left on would pass the line
  // above.
  EXPECT_FALSE(Object("KitchenSlot")->FindChild("Ring")->ActiveSelf());
}

TEST_F(MainSceneTest, EveryRoomOffersItsNamedControls) {
  StartHouse();
  struct RoomControls {
    const char* enter;
    std::vector<const char*> names;
  };
  const RoomControls rooms[] = {
      {"LivingRoomButton",
       {"ToyBox", "SeasonalPumpkin", "ArrangeButton", "LevelDisplay", "SettingsButton", "CoinCounter",
        "DiamondCounter", "StarCounter"}},
      {"KitchenButton", {"ShopButton", "MarketStall", "ArrangeButton"}},
      {"BathroomButton", {"Toilet", "Bath", "Sink", "ArrangeButton"}},
      {"BedroomButton", {"LightSwitch", "WardrobeButton", "BedArea", "ArrangeButton"}},
  };
  for (const RoomControls& r : rooms) {
    // The living room is already current at the start, so its button cannot be pressed and the tap
    // is skipped.
    if (Shown(r.enter) && Object(r.enter)->Get<eng::Button>()->interactable) Tap(r.enter);
    StepSeconds(0.5);
    for (const char* name : r.names) EXPECT_TRUE(Shown(name)) << r.enter << ": " << name;
  }
}

// The house's camera and the room sets must put every room picture at its rectangle of the frame on the
// screen, for the furniture made at the creation points too.
TEST_F(MainSceneTest, FurnitureShowsAtItsRectangleOfTheRoomFrame) {
  StartHouse();
  eng::Renderer& r = E().Render();
  // One factor serves both axes: on a view 540 pixels wide it is 0.5, so a frame point at x 400 is
  // expected at 200.
  const float px_per_frame_px = static_cast<float>(r.ViewWidth()) / 1080;
  // Rooms 0 to 3 only; the wardrobe, room 4, is left out.
  for (int room = 0; room < 4; ++room) {
    RoomManager::instance->GoToRoom(room);
    Step();
    for (const TransformToCreate& where : RoomManager::instance->Rooms[room].CreatePoint) {
      eng::GameObject* point = where.CreatePoint.at(0).get();
      // An assert and not an expect, because Child(0) is used on the next line.
      ASSERT_EQ(point->ChildCount(), 1) << point->Name();
      eng::GameObject* copy = point->Child(0);
      auto* picture = copy->Get<eng::SpriteRenderer>();
      // The sprite's rectangle doubles as its place in the room frame: origin (100, 200) with size
      // (60, 40) gives the centre (130, 220).
      const eng::Vec2 centre = picture->sprite.origin + picture->sprite.size * 0.5f;
      eng::Camera* camera = eng::Camera::Main();
      eng::Vec3 at = camera->WorldToScreen(copy->Position());
      // A point half the picture's world width to the right. Its distance from the centre on
      // screen tests the scale, which the centre alone would not show.
      eng::Vec3 edge = camera->WorldToScreen(copy->Position() + eng::Vec3{picture->WorldSize().x / 2, 0, 0});
      EXPECT_NEAR(at.x, centre.x * px_per_frame_px, 1) << point->Name();
      EXPECT_NEAR(at.y, centre.y * px_per_frame_px, 1) << point->Name();
      EXPECT_NEAR(edge.x - at.x, picture->sprite.size.x / 2 * px_per_frame_px, 1) << point->Name();
    }
  }
}

TEST_F(MainSceneTest, TheLevelUpPanelShowsThreeRewardCardsAndCloses) {
  StartHouse();
  // Taken before the level-up, so the reward can be measured as a difference.
  const int coins = PrefsSave::Coins, diamonds = PrefsSave::Diamonds;
  LevelManager::instance->EDLevel(1);
  StepSeconds(1.8);
  ASSERT_TRUE(Shown("LevelUpPanel"));
  EXPECT_EQ(Object("LevelUpWindow")->FindDescendant("LevelNumber")->Get<eng::Text>()->text, "2");
  // The cards' x positions are compared to prove that they stand side by side, left to right, and
  // not on top of one another.
  std::vector<float> xs;
  for (const char* card : {"RewardCard0", "RewardCard1", "RewardCard2"})
    xs.push_back(Object(card)->Position().x);
  EXPECT_LT(xs[0], xs[1]);
  EXPECT_LT(xs[1], xs[2]);
  // The two currencies are added together, so the check holds whichever of them the card pays.
  EXPECT_GT(PrefsSave::Coins + PrefsSave::Diamonds, coins + diamonds);  // the money card has paid

  Tap("LevelUpClose");
  StepSeconds(0.8);
  EXPECT_FALSE(Shown("LevelUpPanel"));
  // Closing must also empty the cards' parent, or old cards would still be there at the next
  // level-up.
  EXPECT_EQ(LevelManager::instance->CaseForPrefabs->ChildCount(), 0);
}

TEST_F(MainSceneTest, TheLightSwitchPutsTheBedroomToNight) {
  StartHouse();
  Tap("BedroomButton");
  StepSeconds(0.5);
  eng::Image* plate = Object("LightSwitch")->Get<eng::Image>();
  // A copy, not a reference: the plate's sprite is about to change, and both comparisons below
  // need the first one.
  const eng::Sprite on = plate->sprite;

  Tap("LightSwitch");
  // There is no wait after the tap: night must have begun by the end of the release frame that Tap
  // runs.
  EXPECT_TRUE(ValueManager::IsSleeping);
  EXPECT_TRUE(Shown("NightMode"));
  EXPECT_FALSE(plate->sprite == on);
  EXPECT_FALSE(Shown("ArrangeButton"));  // the room's awake-only controls

  // The second tap must undo the first completely, down to the same sprite on the plate.
  Tap("LightSwitch");
  EXPECT_FALSE(ValueManager::IsSleeping);
  EXPECT_FALSE(Shown("NightMode"));
  EXPECT_TRUE(plate->sprite == on);
}

}  // namespace
