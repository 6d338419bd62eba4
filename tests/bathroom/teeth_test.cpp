// The teeth close-up: the vacuum sucking up the food bits, the brush scrubbing the stain, the reward of
// each step paid once per dirtying and only in this scene, and leaving.
#include <gtest/gtest.h>

#include "bathroom/bathroom_fixture.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/save_store.h"
#include "rooms/bathroom/teeth_drag.h"
#include "rooms/bathroom/teeth_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

namespace bath_test {
namespace {

class TeethTest : public BathroomTest {
 protected:
  // After a meal: food bits in the teeth and the stain on.
  void OpenWithDirtyTeeth() {
    OpenHouseInBathroom();
    Pet().EdLeafs(true);
    StepSeconds(0.5);
    E().LoadScene("Teeths", eng::LoadMode::Additive);
    StepSeconds(0.5);
    SetMeter(2, 30);
  }
  const eng::Camera* Camera() { return Object("TeethCamera")->Get<eng::Camera>(); }
  float Stain() { return Pet().Meshes[4]->material->GetFloat("Vector1_FaceIceDirty"); }
  int LeavesShown() {
    int n = 0;
    for (const eng::ObjectRef& leaf : Pet().Leafs) n += leaf->ActiveSelf();
    return n;
  }
  // Presses the vacuum and takes it to every food bit in the pet's teeth (no release).
  void VacuumLeaves() {
    const eng::Vec2 rest = OnScreen("Vacuum", Camera());
    Press(rest);
    eng::Vec2 at = rest;
    for (size_t n = 0; n < Pet().Leafs.size(); ++n) {
      // The nozzle rides a little above the finger.
      const eng::Vec2 leaf = OnScreen(Pet().Leafs[n]->Position(), Camera()) + eng::Vec2{0, 70.0f / 1920};
      Glide(at, leaf, 20);
      for (int f = 0; f < 20; ++f) MoveTo(leaf);
      at = leaf;
    }
  }
  // Scrubs with the toothbrush over the mouth for `seconds`, then lets go.
  void Brush(float seconds) {
    const eng::Vec2 rest = OnScreen("Toothbrush", Camera());
    const eng::Vec2 mouth = OnScreen(Pet().Object().FindDescendant("Teeth")->Position(), Camera());
    Press(rest);
    Glide(rest, mouth, 6);
    const int frames = static_cast<int>(seconds * 30) - 6;
    for (int f = 0; f < frames; ++f) MoveTo(mouth + eng::Vec2{(f % 10 < 5 ? 0.02f : -0.02f), 0});
    Release(finger_);
  }
};

TEST_F(TeethTest, TheVacuumPaysOnceTheLastFoodBitIsGoneAndNeverTwice) {
  OpenWithDirtyTeeth();
  ASSERT_GT(LeavesShown(), 1);
  const int coins = PrefsSave::Coins;

  // The bits lie close together: the nozzle takes them all, and one stuck bit stands for a missed one.
  VacuumLeaves();
  EXPECT_EQ(LeavesShown(), 0);
  Pet().Leafs[0]->SetActive(true);
  Release(finger_);
  EXPECT_EQ(PrefsSave::Coins, coins) << "a food bit is still there";
  EXPECT_TRUE(CharacterControll::IsDirtyTeeths);

  VacuumLeaves();
  Release(finger_);
  EXPECT_EQ(LeavesShown(), 0);
  EXPECT_EQ(PrefsSave::Coins, coins + 5);
  EXPECT_FLOAT_EQ(Meter(2), 55);
  EXPECT_TRUE(Shown("TeethReward"));

  VacuumLeaves();
  Release(finger_);
  EXPECT_EQ(PrefsSave::Coins, coins + 5);
  EXPECT_FLOAT_EQ(Meter(2), 55);
}

TEST_F(TeethTest, ThreeSecondsOfOneBrushingCleanTheStainAndPayOnce) {
  OpenWithDirtyTeeth();
  const int coins = PrefsSave::Coins;
  Brush(2.9f);
  StepSeconds(0.5);
  EXPECT_GT(Stain(), 0.9f) << "2.9 s do not clean";
  Brush(2.9f);  // a new drag counts from 0 again
  StepSeconds(0.5);
  EXPECT_GT(Stain(), 0.9f);

  Brush(3.3f);
  StepSeconds(2.2);  // the stain fades out over 2 s, then the reward
  EXPECT_FLOAT_EQ(Stain(), 0);
  EXPECT_FALSE(CharacterControll::IsDirtyTeeth2);
  EXPECT_EQ(PrefsSave::Coins, coins + 5);
  EXPECT_FLOAT_EQ(Meter(2), 55);
  Brush(3.3f);
  StepSeconds(2.2);
  EXPECT_EQ(PrefsSave::Coins, coins + 5);
}

TEST_F(TeethTest, CleanTeethPayNothingAndTheBothStepsLeaveThemCleanAndStored) {
  OpenHouseInBathroom();
  E().LoadScene("Teeths", eng::LoadMode::Additive);
  StepSeconds(0.5);
  const int coins = PrefsSave::Coins;
  Brush(3.3f);
  VacuumLeaves();
  Release(finger_);
  StepSeconds(2.2);
  EXPECT_EQ(PrefsSave::Coins, coins);

  FreshStart();
  OpenWithDirtyTeeth();
  VacuumLeaves();
  Release(finger_);
  Brush(3.3f);
  StepSeconds(2.2);
  Brush(0.5f);  // a tool let go once both are done stores the clean teeth
  EXPECT_EQ(E().Saves().Load("IsDirtyTeeths", 1), 0);
  EXPECT_EQ(PrefsSave::Coins, 50 + 10);
}

TEST_F(TeethTest, NoRewardOnceTheTeethSceneIsClosed) {
  OpenWithDirtyTeeth();
  const int coins = PrefsSave::Coins;
  Brush(3.3f);
  Tap("TeethCloseButton");  // before the stain has faded out
  StepSeconds(2.5);
  EXPECT_FALSE(E().IsSceneLoaded("Teeths"));
  EXPECT_EQ(PrefsSave::Coins, coins);
  Pet().CollectCoinTeeths(1);  // the food bits' reward, asked from the house
  EXPECT_EQ(PrefsSave::Coins, coins);
}

TEST_F(TeethTest, LeavingGoesBackToTheBathroomWithTheHouseControls) {
  OpenWithDirtyTeeth();
  EXPECT_EQ(Pet().Pose, 4);
  EXPECT_TRUE(ValueManager::isInToilet);
  EXPECT_FALSE(Shown("HUD"));
  Tap("TeethCloseButton");
  StepSeconds(0.5);
  EXPECT_FALSE(E().IsSceneLoaded("Teeths"));
  EXPECT_FALSE(ValueManager::isInToilet);
  EXPECT_TRUE(Shown("HUD"));
  EXPECT_TRUE(RoomManager::instance->Rooms[2].Roomm->ActiveInHierarchy());
  EXPECT_EQ(Pet().Pose, 2);
  TeethManager::CreatePrefabPart();  // nothing of the scene answers any more
  EXPECT_EQ(PrefsSave::Coins, 50);
}

}  // namespace
}  // namespace bath_test
