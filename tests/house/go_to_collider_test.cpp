// Room objects: the taps that open the toilet, the bath, the wardrobe and the other places.
#include "engine/store/pref_store.h"
#include "engine/tween/tween.h"
#include "house/house_fixture.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "state/prefs_save.h"

namespace house_test {
namespace {

using What = EnumControl::What;

class RoomObjects : public HouseTest {
 protected:
  void InBathroom(float meter) {
    LoadHouse();
    rooms->GoToRoom(2);
    SetMeter(2, meter);
  }
};

TEST_F(RoomObjects, TheToiletOpensOnlyWhenItIsNeeded) {
  struct Case {
    float meter;
    bool sleeping;
    bool opens;
  };
  const Case cases[] = {{20, false, true}, {21, false, false}, {5, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.meter << (c.sleeping ? " asleep" : ""));
    FreshStart();
    scenes_built.clear();
    InBathroom(c.meter);
    ValueManager::IsSleeping = c.sleeping;
    Tap(toilet);
    EXPECT_EQ(EnumControl::CurrectState, c.opens ? What::OtherRoom : What::None);
    EXPECT_EQ(GoToCollider::clicked, c.opens);
    StepSeconds(0.3);
    EXPECT_TRUE(scenes_built.empty());
    StepSeconds(0.15);
    EXPECT_EQ(E().IsSceneLoaded("Toilet"), c.opens);
    EXPECT_FALSE(GoToCollider::clicked);
  }
}

TEST_F(RoomObjects, TheSinkOpensTheTeethSceneOnlyWhileThePetIsAwake) {
  // Asleep the pet stays in bed, out of sight: the teeth scene would brush nobody.
  for (bool sleeping : {true, false}) {
    SCOPED_TRACE(sleeping ? "asleep" : "awake");
    FreshStart();
    scenes_built.clear();
    InBathroom(50);
    ValueManager::IsSleeping = sleeping;
    Tap(sink);
    StepSeconds(0.5);
    EXPECT_EQ(E().IsSceneLoaded("Teeths"), !sleeping);
  }
}

TEST_F(RoomObjects, ASecondObjectTappedWhileTheFirstIsHandledIsIgnored) {
  InBathroom(10);
  Tap(toilet);
  EnumControl::CurrectState = What::None;  // even with the house free, the first tap holds the others
  Tap(bath);
  StepSeconds(0.5);
  EXPECT_EQ(scenes_built, std::vector<std::string>{"Toilet"});

  E().UnloadScene("Toilet");
  EnumControl::CurrectState = What::None;
  Step();
  Tap(bath);  // once the first is done, the next one works
  StepSeconds(0.5);
  EXPECT_EQ(scenes_built, (std::vector<std::string>{"Toilet", "Bathroom"}));
}

TEST_F(RoomObjects, NothingWhileAScreenIsOpenOrTheHouseIsBusy) {
  InBathroom(10);
  UIManager::InUI = true;
  Tap(bath);
  UIManager::InUI = false;
  EnumControl::CurrectState = What::Arrang;
  Tap(bath);
  StepSeconds(0.5);
  EXPECT_TRUE(scenes_built.empty());
  EXPECT_FALSE(GoToCollider::clicked);
}

TEST_F(RoomObjects, LeavingTheRoomDuringTheWaitFreesTheOtherObjects) {
  InBathroom(10);
  Tap(toilet);
  rooms->GoToRoom(3);  // the bathroom's set, with the toilet, is hidden before it opens
  StepSeconds(0.5);
  EXPECT_TRUE(scenes_built.empty());
  EXPECT_FALSE(GoToCollider::clicked);
}

TEST_F(RoomObjects, TheWardrobeDoorMarksTheHintAndOpensTheWardrobeToArrange) {
  LoadHouse();
  rooms->GoToRoom(3);
  ASSERT_TRUE(Shown(room[3].hints[0]));
  Tap(wardrobe_door);
  EXPECT_EQ(EnumControl::CurrectState, What::OtherRoom);
  StepSeconds(0.45);
  EXPECT_EQ(SavedInt("3Tutorial0"), 1);
  EXPECT_EQ(PrefsSave::LastRoom, 4);
  EXPECT_EQ(pet->Pose, 8);
  StepSeconds(0.25);
  EXPECT_EQ(EnumControl::CurrectState, What::Arrang);
  EXPECT_FALSE(Shown(hud));
  EXPECT_FALSE(GoToCollider::clicked);
}

// A room button in the moment before arrange mode opens: the kitchen is the plain kitchen, and the pet
// is back on the house's machine (the wardrobe's lacks the kitchen's layers and parameters).
TEST_F(RoomObjects, ARoomLeftBeforeTheWardrobeOpensIsPlainAndThePetOnTheHouseMachine) {
  LoadHouse();
  rooms->GoToRoom(3);
  Tap(wardrobe_door);
  StepSeconds(0.45);
  ASSERT_EQ(PrefsSave::LastRoom, 4);
  rooms->GoToRoom(1);  // what the kitchen button does
  StepSeconds(0.5);
  EXPECT_EQ(PrefsSave::LastRoom, 1);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_TRUE(Shown(hud));
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[0]);
}

TEST_F(RoomObjects, AnObjectWhoseTargetIsMissingAnswersAndLeavesTheHouseFree) {
  struct Case {
    const char* what;
    int room;
    bool bed;
  };
  const Case cases[] = {{"scene not registered", 0, false}, {"no receiver built", 3, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    LoadHouse();
    rooms->GoToRoom(c.room);
    eng::GameObject* object = c.bed ? bed : unbuilt;
    Tap(object);
    EXPECT_EQ(EnumControl::CurrectState, What::None);
    EXPECT_FALSE(GoToCollider::clicked);
    EXPECT_TRUE(E().Tweens().IsTweening(object));  // the refusal's punch
    StepSeconds(0.5);
    EXPECT_TRUE(scenes_built.empty());
    EXPECT_EQ(EnumControl::CurrectState, What::None);
  }
  // The other objects still answer.
  Tap(wardrobe_door);
  StepSeconds(0.7);
  EXPECT_EQ(PrefsSave::LastRoom, 4);
}

TEST_F(RoomObjects, TheWardrobeWaitsForTheEndOfTheFirstRun) {
  prefs->SetInt("IsTutorial", 0);
  LoadHouse();
  rooms->GoToRoom(3);
  Tap(wardrobe_door);
  StepSeconds(0.5);
  EXPECT_EQ(PrefsSave::LastRoom, 3);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
}

}  // namespace
}  // namespace house_test
