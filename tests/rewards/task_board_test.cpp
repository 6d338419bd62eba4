// The task board in the real house: today's board and its entries, progress and the reward paid once,
// the completion, the taps into the games, the rotation across the clock, and the content's checks.
#include <gtest/gtest.h>

#include <set>

#include "content/scene_fixture.h"
#include "content/task_board.h"
#include "engine/store/keys.h"
#include "engine/ui/text.h"
#include "localization/languages.h"
#include "localization/text_manager.h"
#include "rewards/main_task_manager.h"
#include "rewards/spinner_control.h"
#include "rewards/task_currect.h"
#include "rewards/task_kinds.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "services/change_items_scriptable.h"

namespace {

using content::house::TaskBoards;
using content::house::TaskThresholds;

constexpr double kHour = 3600;

class TaskBoardTest : public scene_test::SceneTest {
 protected:
  TaskCurrect& Board() { return *TaskCurrect::instance; }
  int BoardIndex() { return SavedInt("CurrectTask"); }
  int SavedInt(const std::string& key) { return E().Saves().Load(key, 0); }
  // The position of the first task of that kind on today's board, -1 when there is none.
  int Position(const std::string& kind) {
    const auto& tasks = Board().ListOfTasks;
    for (size_t i = 0; i < tasks.size(); ++i)
      if (rewards::Lower(tasks[i].WhatCollect) == kind) return static_cast<int>(i);
    return -1;
  }
  eng::GameObject* Entry(int i) { return UIManager::instance->CaseForTask->Child(static_cast<size_t>(i)); }
  bool Done(int i) { return Entry(i)->Child(0)->ActiveSelf() && Entry(i)->Child(5)->ActiveSelf(); }
  std::string Badge() {
    eng::Text* count = UIManager::instance->CountTasksText.get();
    return count->Object().Parent()->ActiveSelf() ? count->text : "hidden";
  }
  int Events(const std::string& name) {
    int n = 0;
    for (const auto& [method, arg] : host.calls) n += method == "FlurryCall" && arg == name;
    return n;
  }
  // A restart on the same stores with the wall clock `hours` later.
  void Restart(double hours) {
    Stop();
    clock.Advance(hours * kHour);
    host = scene_test::RecordingHost();
    SetUp();
    StartHouse();
  }
  // A board with the given kinds and targets in place of today's, built again.
  void UseBoard(const std::vector<std::pair<std::string, int>>& kinds) {
    eng::GameObject* container = UIManager::instance->CaseForTask.get();
    const std::vector<eng::GameObject*> entries = container->Children();
    for (eng::GameObject* entry : entries) E().Remove(entry);
    eng::GameObject* old = &Board().Object();
    eng::Template t{"TestBoard", [kinds, entry = Board().Entry](eng::GameObject& root) {
                      auto* b = root.Add<TaskCurrect>();
                      b->Entry = entry;
                      for (const auto& [kind, target] : kinds) {
                        Task task;
                        task.WhatCollect = kind;
                        task.Values = {target};
                        task.OrderTranslate = 1;
                        b->ListOfTasks.push_back(task);
                      }
                    }};
    E().Remove(old);
    Step();
    TaskCurrect::instance = {};
    E().Spawn(t);
    Step();
  }
};

// --- the content ------------------------------------------------------------------------------------

class TaskContent : public test::EngineTest {};

TEST_F(TaskContent, BoardsThresholdsAndLabelsAreWhole) {
  ASSERT_GE(TaskBoards().size(), 7u);
  std::set<int> labels;
  for (const auto& board : TaskBoards()) {
    EXPECT_GE(board.size(), 4u);
    EXPECT_LE(board.size(), static_cast<size_t>(TaskCurrect::kMostTasks));
    for (const content::house::TaskLine& line : board) {
      SCOPED_TRACE(line.kind);
      const rewards::TaskKind* kind = rewards::FindKind(line.kind);
      ASSERT_NE(kind, nullptr);
      EXPECT_GE(line.target, 1);
      labels.insert(line.label);
    }
  }
  const auto& thresholds = TaskThresholds();
  ASSERT_EQ(thresholds.size(), 9u);            // by mini-game number, 0..8
  EXPECT_TRUE(thresholds[5].HowMuch.empty());  // Flip the Frog advances nothing
  for (const MiniCollection& c : thresholds) {
    EXPECT_EQ(c.SendTo.size(), c.HowMuch.size());
    for (size_t i = 0; i < c.SendTo.size(); ++i) {
      EXPECT_NE(rewards::FindKind(c.SendTo[i]), nullptr) << c.SendTo[i];
      EXPECT_GE(c.HowMuch[i], 1);
    }
  }
  for (const loc::Language& l : loc::kLanguages) {
    const std::string text = assets.Read("Languages/local_" + std::string(l.code)).value_or("");
    for (int label : labels)
      EXPECT_NE(text.find("msgid \"TASK " + std::to_string(label) + "\""), std::string::npos)
          << l.code << " lacks TASK " << label;
  }
}

class TaskCatalogs : public test::EngineTest {};

// Every prize of the kinds table exists: the foods and the (room, class) pairs with items to win.
TEST_F(TaskCatalogs, EveryPrizeOfEveryKindExists) {
  const auto& foods = FoodScriptable::Shared()->FoodCollection;
  for (int f = 0; f <= rewards::kLastRandomFood; ++f) EXPECT_LT(f, static_cast<int>(foods.size()));
  for (const rewards::TaskKind& kind : rewards::TaskKinds()) {
    SCOPED_TRACE(kind.kind);
    if (kind.prize == rewards::Prize::Food && kind.food != rewards::kRandomFood) {
      EXPECT_LT(kind.food, static_cast<int>(foods.size()));
    }
    if (kind.prize != rewards::Prize::FreeItem) continue;
    auto catalog = ChangeItemsScriptable::ForRoom(kind.room);
    ASSERT_LT(kind.item_class, static_cast<int>(catalog->Classes.size()));
    EXPECT_GE(catalog->Classes[kind.item_class].Items.size(), 2u);
  }
}

// --- the board in the house ---------------------------------------------------------------------------

TEST_F(TaskBoardTest, TodaysBoardHasOneEntryPerTaskInOrderAndCountsTheOpenOnes) {
  StartHouse();
  ASSERT_TRUE(TaskCurrect::instance);
  EXPECT_EQ(BoardIndex(), 0);
  const auto& tasks = Board().ListOfTasks;
  const auto& line = TaskBoards()[0];
  ASSERT_EQ(tasks.size(), line.size());
  eng::GameObject* container = UIManager::instance->CaseForTask.get();
  ASSERT_EQ(container->ChildCount(), tasks.size());
  for (size_t i = 0; i < tasks.size(); ++i) {
    eng::Text* label = Entry(static_cast<int>(i))->Child(2)->Get<eng::Text>();
    EXPECT_EQ(label->text, TextManager::GetText("TASK " + std::to_string(line[i].label)));
    EXPECT_NE(label->text.rfind("TASK", 0), 0u) << "untranslated";
    EXPECT_FALSE(Done(static_cast<int>(i)));
  }
  EXPECT_EQ(Badge(), std::to_string(Board().OpenTasks()));
  Tap("ToDoButton");
  StepSeconds(1.5);
  EXPECT_TRUE(Shown("TaskToDo"));
  EXPECT_TRUE(UIManager::InUI);
  Tap("TaskToDoClose");
  StepSeconds(1);
  EXPECT_FALSE(Shown("TaskToDo"));
  EXPECT_FALSE(UIManager::InUI);
}

TEST_F(TaskBoardTest, TheEntriesSpeakTheLanguageSwitchedTo) {
  StartHouse();
  const std::string english = Entry(0)->Child(2)->Get<eng::Text>()->text;
  TextManager::SetLanguage("local_fr");
  Step();
  const std::string french = Entry(0)->Child(2)->Get<eng::Text>()->text;
  EXPECT_NE(french, english);
  EXPECT_EQ(french, TextManager::GetText("TASK " + std::to_string(TaskBoards()[0][0].label)));
}

TEST_F(TaskBoardTest, ATaskReachingItsTargetPaysOnceShowsItsMarksAndOpensTheList) {
  StartHouse();
  const int ward = Position("wardrobeall");
  ASSERT_GE(ward, 0);
  const int64_t stars = PrefsSave::Stars;
  const int open = Board().OpenTasks();
  TaskCurrect::SendMessagee("WardrobeALL", 1);  // any letter case
  EXPECT_EQ(PrefsSave::Stars, stars + TaskCurrect::kWardStars);
  EXPECT_TRUE(Done(ward));
  EXPECT_EQ(Events("TaskCollected"), 1);
  StepSeconds(0.6);
  EXPECT_FALSE(Shown("TaskToDo"));
  StepSeconds(0.7);
  EXPECT_TRUE(Shown("TaskToDo"));  // a second after the completion
  EXPECT_EQ(Badge(), std::to_string(open - 1));

  TaskCurrect::SendMessagee("wardrobeall", 1);  // done: nothing more
  EXPECT_EQ(PrefsSave::Stars, stars + TaskCurrect::kWardStars);
  Restart(1);
  EXPECT_EQ(PrefsSave::Stars, stars + TaskCurrect::kWardStars);
  EXPECT_TRUE(Done(ward));
  EXPECT_EQ(Badge(), std::to_string(open - 1));
}

TEST_F(TaskBoardTest, StepsGoToTheFirstTaskOfTheirKindOnly) {
  StartHouse();
  UseBoard({{"ballon", 3}, {"BALLON", 1}, {"desertchef", 2}});
  TaskCurrect::SendMessagee("ballon", 1);
  TaskCurrect::SendMessagee("Ballon", 1);
  TaskCurrect::SendMessagee("nothing", 1);
  EXPECT_EQ(Board().ListOfTasks[0].HowMuchHave, 2);
  EXPECT_EQ(Board().ListOfTasks[1].HowMuchHave, 0);
  EXPECT_EQ(SavedInt("Task0"), 2);
  EXPECT_EQ(SavedInt("Task1"), 0);
}

// A free item won: the lowest item not owned, from 1 up; a class all owned since the board was built
// gives nothing and the task is done all the same.
TEST_F(TaskBoardTest, AFreeItemIsTheFirstNotOwnedOrNothing) {
  StartHouse();
  UseBoard({{"crossroad2", 1}, {"ballon3", 1}});
  ChangeItemsScriptable::BuyIt(1, 0, 1);
  TaskCurrect::SendMessagee("crossroad2", 1);
  EXPECT_TRUE(ChangeItemsScriptable::IsOwned(1, 0, 2));
  EXPECT_FALSE(ChangeItemsScriptable::IsOwned(1, 0, 3));
  auto fridge = ChangeItemsScriptable::ForRoom(1)->Classes[1].Items.size();
  for (size_t i = 1; i < fridge; ++i) ChangeItemsScriptable::BuyIt(1, 1, static_cast<int>(i));
  const int64_t coins = PrefsSave::Coins;
  TaskCurrect::SendMessagee("ballon3", 1);
  EXPECT_TRUE(Board().ListOfTasks[1].IsCollected);
  EXPECT_TRUE(Done(1));
  EXPECT_EQ(PrefsSave::Coins, coins);
}

TEST_F(TaskBoardTest, ABoardWithNothingOpenShowsNoBadge) {
  StartHouse();
  // The pet already in a full outfit: the wardrobe's task is not offered, and the other is done.
  E().Saves().Save("IsSpecial", 1);
  UseBoard({{"wardrobeall", 1}, {"ballon", 1}});
  EXPECT_FALSE(Board().ListOfTasks[0].CanUse);
  EXPECT_FALSE(Entry(0)->ActiveSelf());
  TaskCurrect::SendMessagee("ballon", 1);
  StepSeconds(1);
  EXPECT_EQ(Badge(), "hidden");
}

// --- scores -------------------------------------------------------------------------------------------

TEST_F(TaskBoardTest, AReturnFromAGameAdvancesOneStepPerThresholdReached) {
  StartHouse();
  UseBoard({{"desertchef", 5}, {"desertchef2", 5}, {"desertchef3", 5}});
  const MiniCollection& bubbles = TaskThresholds()[1];
  struct Case {
    int32_t game, points;
    std::vector<int> steps;
  };
  const Case cases[] = {
      {1, bubbles.HowMuch[1], {1, 1, 0}},
      {1, bubbles.HowMuch[2] + 100, {2, 2, 1}},
      {1, 0, {2, 2, 1}},                    // a run scoring 0
      {-1, bubbles.HowMuch[2], {2, 2, 1}},  // no game index set
      {5, 1000, {2, 2, 1}},                 // Flip the Frog advances nothing
  };
  for (const Case& c : cases) {
    Ads::CurrectMiniGame = c.game;
    Ads::HowMuchPoints = c.points;
    MiniGameCheckTask::Check();
    StepSeconds(0.5);
    for (size_t i = 0; i < c.steps.size(); ++i) EXPECT_EQ(Board().ListOfTasks[i].HowMuchHave, c.steps[i]);
    EXPECT_EQ(Ads::CurrectMiniGame, -1);
    EXPECT_EQ(Ads::HowMuchPoints, 0);
  }
}

// The game's index and best score survive the house's return, and the check waits for today's board.
TEST_F(TaskBoardTest, TheResultOfAVisitIsReadOnceTheHouseIsBackWithItsBoard) {
  StartHouse();
  const int chef = Position("desertchef");
  ASSERT_GE(chef, 0);
  Ads::CurrectMiniGame = 1;
  Ads::HowMuchPoints = TaskThresholds()[1].HowMuch[0];
  E().LoadScene("Main");  // the house again, as after a game
  StepSeconds(2);
  EXPECT_EQ(Board().ListOfTasks[chef].HowMuchHave, 1);
  EXPECT_EQ(Ads::CurrectMiniGame, -1);
}

// The order of a return: the result is read only once today's board exists, never dropped before it.
TEST_F(TaskBoardTest, AResultCheckWaitsForTodaysBoard) {
  StartHouse();
  const int chef = Position("desertchef");
  eng::GameObject* container = UIManager::instance->CaseForTask.get();
  const std::vector<eng::GameObject*> entries = container->Children();
  for (eng::GameObject* entry : entries) E().Remove(entry);
  E().Remove(&Board().Object());
  Step();
  ASSERT_FALSE(TaskCurrect::instance);
  Ads::CurrectMiniGame = 1;
  Ads::HowMuchPoints = TaskThresholds()[1].HowMuch[0];
  MiniGameCheckTask::Check();
  StepSeconds(1);
  EXPECT_EQ(Ads::CurrectMiniGame, 1) << "read before the board existed";
  E().FindComponent<MainTaskManager>()->Generate(0);
  Step(2);
  EXPECT_EQ(Ads::CurrectMiniGame, -1);
  EXPECT_EQ(Board().ListOfTasks[chef].HowMuchHave, 1);
}

// --- taps ---------------------------------------------------------------------------------------------

TEST_F(TaskBoardTest, ADoubleTapOnAnEntryMakesOneTripToItsGame) {
  StartHouse();
  const int chef = Position("desertchef");
  Tap("ToDoButton");
  StepSeconds(1.5);
  Board().AdListener("desertchef");
  Board().AdListener("desertchef");
  StepSeconds(0.3);
  Board().AdListener("desertchef");
  StepSeconds(2);
  int trips = 0;
  for (const auto& [method, arg] : host.calls)
    trips += method == "FlurryCall2" && arg == "MiniGames***BubbleBlast";
  EXPECT_EQ(trips, 1);
  EXPECT_EQ(E().ActiveSceneName(), "BubbleBlast");
  EXPECT_EQ(Ads::CurrectMiniGame, 1);
  EXPECT_EQ(SavedInt("MiniGame"), 1);
  (void)chef;
}

// Every way into a game names it, so no older score is read for it.
TEST_F(TaskBoardTest, EveryGameEnteredFromTheHouseIsTheOneItsResultCountsFor) {
  StartHouse();
  for (const minigames::MiniGameEntry& game : minigames::BuiltMiniGames()) {
    if (game.index == minigames::kUnderTheSea) continue;  // the playground sets it
    Ads::CurrectMiniGame = -1;
    RoomManager::instance->GoToMiniGame(game.scene);
    EXPECT_EQ(Ads::CurrectMiniGame, game.index) << game.scene;
    RoomManager::instance->StopAllRoutines();  // stays in the house
  }
}

// --- the rotation -------------------------------------------------------------------------------------

TEST_F(TaskBoardTest, BoardsFollowTheLastRotationNotTheCalendar) {
  StartHouse();
  EXPECT_EQ(BoardIndex(), 0);
  TaskCurrect::SendMessagee(TaskBoards()[0][0].kind, 1);
  const int done0 = SavedInt("Task0");
  ASSERT_GE(done0, 1);
  Restart(23);  // within the day: same board, progress kept
  EXPECT_EQ(BoardIndex(), 0);
  EXPECT_EQ(SavedInt("Task0"), done0);
  Restart(2);  // 25 h after the rotation: the next board, progress cleared
  EXPECT_EQ(BoardIndex(), 1);
  EXPECT_EQ(SavedInt("Task0"), 0);
  EXPECT_FALSE(E().Saves().KeyExists("Task0"));
  Restart(5 * 24);  // five days away: one board on
  EXPECT_EQ(BoardIndex(), 2);
  Restart(-7 * 24);  // the clock set back a week: the same board until a day past the last rotation
  EXPECT_EQ(BoardIndex(), 2);
  Restart(7 * 24 + 23);
  EXPECT_EQ(BoardIndex(), 2);
  Restart(1.5);
  EXPECT_EQ(BoardIndex(), 3);
}

TEST_F(TaskBoardTest, AWipedPreferenceStoreStartsAFreshDayOnTodaysBoard) {
  StartHouse();
  Restart(25);
  ASSERT_EQ(BoardIndex(), 1);
  Stop();
  clock.Advance(2 * kHour);
  host = scene_test::RecordingHost();
  SetUp();
  prefs->DeleteAll();
  prefs->Save();
  StartHouse();
  EXPECT_EQ(BoardIndex(), 1);
  EXPECT_FALSE(E().Prefs().GetString(MainTaskManager::kStampKey, "").empty());
  Restart(23);
  EXPECT_EQ(BoardIndex(), 1);
  Restart(2);
  EXPECT_EQ(BoardIndex(), 2);
}

}  // namespace
