// Where the board's taps and prizes lead in the real house: the wardrobe's arrange mode, the playground's
// Under the Sea, the prize wheel's spin kept until spun, and one panel at a time.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "content/task_board.h"
#include "house/room_manager.h"
#include "rewards/spinner_control.h"
#include "rewards/task_currect.h"
#include "rooms/playground/play_ground_manager.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"

namespace {

using What = EnumControl::What;

class TaskTripsTest : public scene_test::SceneTest {
 protected:
  TaskCurrect& Board() { return *TaskCurrect::instance; }
  int Pending() { return E().Saves().Load(SpinnerControl::kPendingSpinKey, 0); }
  int64_t Wealth() { return PrefsSave::Coins + PrefsSave::Diamonds; }
};

TEST_F(TaskTripsTest, TheWardrobesTaskOpensItsArrangeModeAndLeavesItOpen) {
  StartHouse();
  Tap("ToDoButton");
  StepSeconds(1.5);
  Board().AdListener("wardrobeall");
  StepSeconds(2);
  EXPECT_EQ(PrefsSave::LastRoom, 4);
  EXPECT_FALSE(Shown("TaskToDo"));
  EXPECT_EQ(EnumControl::CurrectState, What::Arrang) << "the list's close must not free the house under it";
  EXPECT_FALSE(Board().clicked);
}

TEST_F(TaskTripsTest, TheStarTaskGoesUnderTheSeaThroughThePlayground) {
  StartHouse();
  Tap("ToDoButton");
  StepSeconds(1.5);
  Board().AdListener("starroullete");
  StepSeconds(3);
  EXPECT_TRUE(E().IsSceneLoaded("PlayGround"));
  EXPECT_TRUE(E().IsSceneLoaded("UnderTheSea"));
  EXPECT_EQ(Ads::CurrectMiniGame, 8);
  EXPECT_EQ(E().Saves().Load("MiniGame", 0), 0) << "the playground returns to the house, not the launcher";
}

// Stars taken under the sea count when the playground closes over the house (its unload runs the check).
TEST_F(TaskTripsTest, StarsUnderTheSeaCountWhenThePlaygroundCloses) {
  StartHouse();
  E().LoadScene("PlayGround", eng::LoadMode::Additive);
  StepSeconds(1.5);
  Ads::CurrectMiniGame = 8;
  Ads::HowMuchPoints = content::house::TaskThresholds()[8].HowMuch[0];
  PlayGroundManager::instance->Unload();
  StepSeconds(1);
  EXPECT_EQ(Pending(), 1) << "the star task done: its spin is won";
  EXPECT_EQ(Ads::CurrectMiniGame, -1);
  StepSeconds(1);
  EXPECT_TRUE(Shown("SpinnerPanel"));
}

// A spin won is kept until it has been spun: a restart before the spin offers it again, and the spin's
// prize clears it in the same commit.
TEST_F(TaskTripsTest, AWonSpinWaitsForItsSpinAcrossARestart) {
  StartHouse();
  TaskCurrect::SendMessagee("starroullete", 1);
  EXPECT_EQ(Pending(), 1);
  StepSeconds(0.5);
  EXPECT_TRUE(Shown("SpinnerPanel"));

  Stop();  // killed before spinning
  host = scene_test::RecordingHost();
  SetUp();
  StartHouse();
  EXPECT_TRUE(Shown("SpinnerPanel")) << "the spin is offered again";
  const int64_t before = Wealth();
  Tap("SpinButton");
  StepSeconds(3.5);
  EXPECT_EQ(Pending(), 0);
  Tap("PrizeWheelClose");
  StepSeconds(2);
  EXPECT_FALSE(Shown("SpinnerPanel"));
  // The to-do list of the completion waited for the wheel.
  StepSeconds(1);
  EXPECT_FALSE(Shown("TaskToDo")) << "a restart has no completion to show";
  EXPECT_GE(Wealth(), before);
}

TEST_F(TaskTripsTest, ACompletionUnderTheLauncherWaitsForItToClose) {
  StartHouse();
  UIManager::instance->MiniGameED(1);
  StepSeconds(1.5);
  ASSERT_TRUE(Shown("MiniGameWindow"));
  TaskCurrect::SendMessagee("wardrobeall", 1);
  StepSeconds(2);
  EXPECT_FALSE(Shown("TaskToDo")) << "one panel at a time";
  Tap("MiniGameClose");
  StepSeconds(1.5);
  EXPECT_FALSE(Shown("MiniGameWindow"));
  EXPECT_TRUE(Shown("TaskToDo"));
  Tap("TaskToDoClose");
  StepSeconds(1.5);
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
}

}  // namespace
