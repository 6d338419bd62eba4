// The step tutorial in the real house, played as a new player would: only through what the runner's
// `ui` marks as the hint's control (and, for a drag, where it goes).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <vector>

#include "content/scene_fixture.h"
#include "content/scenes.h"
#include "engine/store/pref_store.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/game.h"
#include "game/report.h"
#include "house/house_state.h"
#include "house/tutorial_manager.h"
#include "rooms/bathroom/teeth_manager.h"
#include "rooms/bedroom/bedroom_control.h"
#include "screens/ui_manager.h"
#include "screens/video_control.h"
#include "state/level_manager.h"
#include "state/value_manager.h"

namespace {

using nlohmann::json;

constexpr int kAsleep = 11;  // the step while the pet sleeps, before the end

class TutorialTest : public scene_test::SceneTest {
 protected:
  // A player whose intro and video are over: the tutorial starts with the house (as after a kill
  // during it, and as the video's close starts it).
  void StartTutorial() {
    prefs->SetInt("NotFirstLaunch", 1);
    prefs->Save();
    E().LoadScene("Main");
    StepSeconds(1.5);
    ASSERT_TRUE(TutorialManager::instance);
  }

  json Ui() { return json::parse(game::UiJson(E())); }
  static eng::Vec2 Centre(const json& item) {
    const auto& r = item["rect"];
    return {r[0].get<float>() + r[2].get<float>() / 2, r[1].get<float>() + r[3].get<float>() / 2};
  }
  void Finger(eng::PointerEvent::Type type, eng::Vec2 at) {
    eng::FrameInput in;
    in.pointer.push_back({type, at, 0});
    Step(1, in);
  }

  // A tap where the runner's `ui` lists the control (the other way through the bathroom, which the hints
  // do not lead along).
  void TapListed(const std::string& name) {
    Step();
    const json ui = Ui();
    for (const json& item : ui["items"])
      if (item["name"] == name) {
        Finger(eng::PointerEvent::Type::Press, Centre(item));
        Finger(eng::PointerEvent::Type::Release, Centre(item));
        return;
      }
    ADD_FAILURE() << name << " is not listed";
  }

  // Taps (or drags to its drop) the control the hint marks; false when none is marked.
  bool UseHint() {
    Step();
    const json ui = Ui();
    const json* control = nullptr;
    const json* drop = nullptr;
    for (const json& item : ui["items"]) {
      if (item.value("hint", json()) == json(true)) control = &item;
      if (item.value("hint", json()) == json("drop")) drop = &item;
    }
    if (!control) return false;
    const eng::Vec2 from = Centre(*control);
    Finger(eng::PointerEvent::Type::Press, from);
    if (drop) {
      const eng::Vec2 to = Centre(*drop);
      for (int k = 1; k <= 15; ++k) Finger(eng::PointerEvent::Type::Move, from + (to - from) * (k / 15.f));
      StepSeconds(0.5);
      Finger(eng::PointerEvent::Type::Release, to);
    } else {
      Finger(eng::PointerEvent::Type::Release, from);
    }
    return true;
  }

  // Follows the hints until the tutorial reaches `until` (or ends); the steps seen, in order.
  std::vector<int> FollowHints(int until = 99) {
    std::vector<int> seen;
    for (int turn = 0; turn < 60 && TutorialManager::instance; ++turn) {
      if (seen.empty() || seen.back() != TutorialManager::TuTCount) seen.push_back(TutorialManager::TuTCount);
      if (TutorialManager::TuTCount == until) break;
      if (!UseHint()) StepSeconds(0.5);
      StepSeconds(1.5);
    }
    return seen;
  }

  std::vector<eng::CanvasGroup*> HudParts() {
    std::vector<eng::CanvasGroup*> parts;
    eng::GameObject* hud = RoomManager::instance->HUD.get();
    for (const char* name :
         {"LivingSlot", "KitchenSlot", "BathroomSlot", "BedroomSlot", "Settings", "Level"}) {
      eng::GameObject* part = hud->FindDescendant(name);
      EXPECT_TRUE(part && part->Get<eng::CanvasGroup>()) << name;
      if (part && part->Get<eng::CanvasGroup>()) parts.push_back(part->Get<eng::CanvasGroup>());
    }
    return parts;
  }

  // What every end of the tutorial must leave.
  void ExpectSoundHouse() {
    EXPECT_FALSE(TutorialManager::instance);
    EXPECT_EQ(TutorialManager::TuTCount, 0);
    EXPECT_EQ(prefs->GetInt("IsTutorial", 0), 1);
    for (eng::CanvasGroup* part : HudParts()) {
      EXPECT_EQ(part->alpha, 1) << part->Object().Name();
      EXPECT_TRUE(part->interactable) << part->Object().Name();
    }
    for (const char* scene : {"Toilet", "Teeths", "Bathroom"})
      EXPECT_FALSE(E().IsSceneLoaded(scene)) << scene;
    EXPECT_TRUE(BedroomControl::instance->ImgToogle->Object().ActiveSelf());
    EXPECT_FALSE(ValueManager::IsSleeping);
    EXPECT_EQ(PrefsSave::LastRoom, 0);
  }
};

TEST_F(TutorialTest, ANewPlayerFollowingTheHintsReachesTheFirstLevelUp) {
  StartTutorial();
  // At first only the living room's button shows, and nothing of the HUD takes a touch.
  std::vector<eng::CanvasGroup*> hud = HudParts();
  EXPECT_EQ(hud[0]->alpha, 1);
  for (size_t p = 1; p < hud.size(); ++p) EXPECT_EQ(hud[p]->alpha, 0) << p;
  EXPECT_EQ(game::Meter(0), 0);

  EXPECT_EQ(FollowHints(10), (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10}));
  EXPECT_FALSE(Shown("PotionCoinsButton"));  // an empty bedroom meter offers no panel over the tutorial
  FollowHints();
  StepSeconds(9);  // the pet sleeps 8 s, then the tutorial ends
  ExpectSoundHouse();
  for (int m = 0; m < 4; ++m) EXPECT_NEAR(game::Meter(m), 50, 0.5) << m;
  StepSeconds(1);
  EXPECT_TRUE(E().IsSceneLoaded("Birthday"));  // the level-up the end brings
  StepSeconds(20);
  EXPECT_EQ(LevelManager::Level, 2);
}

TEST_F(TutorialTest, FromTheFirstStartTheVideoAndTheHintsLeadToTheFirstLevelUp) {
  E().LoadScene(content::kFirstScene);
  StepSeconds(3.5);
  Tap("StartButton");
  StepSeconds(1);
  Tap("IntroBox");
  StepSeconds(6);
  EXPECT_TRUE(VideoControl::instance->IsShowing());
  EXPECT_FALSE(TutorialManager::instance);
  StepSeconds(31);  // the whole video, watched
  EXPECT_FALSE(VideoControl::instance->IsShowing());
  EXPECT_FALSE(E().IsSceneLoaded("Birthday"));  // the tutorial comes first
  ASSERT_TRUE(TutorialManager::instance);
  EXPECT_EQ(FollowHints(), (std::vector<int>{0, 1, 2, 3, 4, 6, 8, 9, 10}));
  StepSeconds(9);
  ExpectSoundHouse();
  StepSeconds(20);
  EXPECT_EQ(LevelManager::Level, 2);
  Tap("LevelUpClose");
  StepSeconds(30);
  EXPECT_EQ(LevelManager::Level, 2);  // one birthday
}

TEST_F(TutorialTest, TheTeethThenTheBathIsTheOtherWayThroughTheBathroom) {
  StartTutorial();
  EXPECT_EQ(FollowHints(4).back(), 4);
  TapListed("Sink");
  StepSeconds(2);
  EXPECT_TRUE(E().IsSceneLoaded("Teeths"));
  EXPECT_EQ(TutorialManager::Target(), nullptr);  // no hint while the teeth are brushed
  TeethManager::Unload();  // the brushing's end (the close button waits for the end of the first run)
  StepSeconds(2);
  EXPECT_EQ(TutorialManager::TuTCount, 5);
  EXPECT_EQ(FollowHints(), (std::vector<int>{5, 6, 7, 8, 9, 10}));
  StepSeconds(9);
  ExpectSoundHouse();
}

// A skip at every step, the ones without a hint included, and during the pet's sleep.
TEST_F(TutorialTest, ASkipAtAnyStepLeavesASoundHouse) {
  const int stops[] = {0, 1, 2, 3, 4, 6, 8, 9, 10, kAsleep, -1, 5, 7};
  for (int stop : stops) {
    SCOPED_TRACE(stop);
    FreshStart();
    StartTutorial();
    if (stop == -1 || stop == 5 || stop == 7) {  // the teeth-then-bath way
      FollowHints(4);
      TapListed("Sink");
      StepSeconds(2);
      if (stop != -1) {
        TeethManager::Unload();  // the brushing's end (the close button waits for the end of the first run)
        StepSeconds(2);
        FollowHints(stop);
      }
    } else if (stop == kAsleep) {
      FollowHints(10);
      UseHint();
      StepSeconds(3);
      EXPECT_FALSE(BedroomControl::instance->ImgToogle->Object().ActiveSelf());  // hidden while it sleeps
    } else {
      FollowHints(stop);
    }
    ASSERT_TRUE(TutorialManager::instance);
    Tap("SkipTutorial");
    StepSeconds(2);
    ExpectSoundHouse();
  }
}

TEST_F(TutorialTest, AfterASkipAtTheToiletsStepTheToiletWaitsForTheNeedAgain) {
  StartTutorial();
  FollowHints(4);
  Tap("SkipTutorial");
  StepSeconds(20);  // the birthday that the end brings
  Tap("LevelUpClose");
  StepSeconds(1);
  Tap("BathroomButton");
  StepSeconds(2);
  ValueManager::instance->AddToRoomx(21 - game::Meter(2), 2);
  TapListed("Toilet");
  StepSeconds(1);
  EXPECT_FALSE(E().IsSceneLoaded("Toilet"));
  ValueManager::instance->AddToRoomx(-1, 2);
  TapListed("Toilet");
  StepSeconds(1);
  EXPECT_TRUE(E().IsSceneLoaded("Toilet"));
}

TEST_F(TutorialTest, AKillDuringTheTutorialOffersItAgainFromTheStart) {
  for (int stop : {0, 2, 4, 6, 8, 10}) {
    SCOPED_TRACE(stop);
    FreshStart();
    StartTutorial();
    FollowHints(stop);
    Stop();  // killed: nothing runs, nothing more is saved
    Start();
    content::RegisterScenes(E());
    E().LoadScene("Main");
    StepSeconds(1.5);
    ASSERT_TRUE(TutorialManager::instance);
    EXPECT_EQ(TutorialManager::TuTCount, 0);
    EXPECT_EQ(PrefsSave::LastRoom, 0);
    EXPECT_EQ(FollowHints(1), (std::vector<int>{0, 1}));
  }
}

TEST_F(TutorialTest, AQuitDuringTheTutorialStartsTheFirstRunAgainAndKeepsTheSaves) {
  StartTutorial();
  FollowHints(3);  // fed: the kitchen meter and the level bar have risen
  const float kitchen = game::Meter(1);
  const float progress = LevelManager::LevelFloat;
  game::QuitGame(E());
  Stop();
  Start();
  content::RegisterScenes(E());
  E().LoadScene("Main");
  StepSeconds(1.5);
  EXPECT_TRUE(E().IsSceneLoaded("Intro"));
  EXPECT_FALSE(TutorialManager::instance);
  EXPECT_NEAR(game::Meter(1), kitchen, 0.5);
  EXPECT_FLOAT_EQ(LevelManager::LevelFloat, progress);
}

TEST_F(TutorialTest, ALaterStepStopsTheOneBefore) {
  StartTutorial();
  TutorialManager::GoTo(5);
  Step();
  TutorialManager::GoTo(6);
  StepSeconds(0.5);
  EXPECT_FALSE(Shown("TutorialHint5"));
  EXPECT_TRUE(Shown("TutorialHint6"));
  EXPECT_EQ(TutorialManager::TuTCount, 6);
}

}  // namespace
