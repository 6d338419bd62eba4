// Moving between the rooms, the scenes on top of the house and in its place, the highlights, the
// per-room hints and the promotion panel.
#include <algorithm>
#include <functional>

#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas_group.h"
#include "house/house_fixture.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "state/level_manager.h"
#include "state/prefs_save.h"
#include "state/time_manager.h"

namespace house_test {
namespace {

using What = EnumControl::What;

class Navigation : public HouseTest {
 protected:
  // Which room's set and overlay are shown, or -1 when not exactly one.
  int ShownRoom() const {
    int shown = -1;
    for (int r = 0; r < 5; ++r) {
      bool set = Shown(room[r].set), overlay = Shown(room[r].overlay);
      EXPECT_EQ(set, overlay) << "room " << r;
      if (!set) continue;
      if (shown != -1) return -1;
      shown = r;
    }
    return shown;
  }
};

TEST_F(Navigation, StartsInTheStoredRoomAndTheWardrobeInTheBedroom) {
  const int expected[5] = {0, 1, 2, 3, 3};
  for (int stored = 0; stored < 5; ++stored) {
    SCOPED_TRACE(stored);
    Stop();
    SetUp();
    saves->Save("LastRoom", stored);
    LoadHouse();
    EXPECT_EQ(PrefsSave::LastRoom, expected[stored]);
    EXPECT_EQ(ShownRoom(), expected[stored]);
    EXPECT_EQ(SavedInt("LastRoom"), expected[stored]);
    EXPECT_EQ(pet->Pose, expected[stored]);
  }
}

TEST_F(Navigation, ADamagedStoredRoomStartsInTheLivingRoom) {
  saves->Save("LastRoom", 9);
  LoadHouse();
  EXPECT_EQ(PrefsSave::LastRoom, 0);
  EXPECT_EQ(ShownRoom(), 0);
}

TEST_F(Navigation, ARoomChangeShowsTheRoomAndRunsItsSideEffects) {
  LoadHouse();
  host.calls.clear();
  EnumControl::CurrectState = What::UI;  // left over from a closed panel
  rooms->GoToRoom(1);

  EXPECT_EQ(SavedInt("LastRoom"), 1);
  EXPECT_EQ(ShownRoom(), 1);
  for (int r = 0; r < 5; ++r) EXPECT_EQ(room[r].nav->interactable, r != 1) << r;
  EXPECT_TRUE(Shown(room[1].buttons));
  EXPECT_TRUE(Shown(room[1].buttons->Child(0)));
  EXPECT_TRUE(Shown(room[1].second_canvas));
  EXPECT_FALSE(Shown(room[1].arrange));
  EXPECT_EQ(pet->Pose, 1);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(meters->RoomValues[m].Light->ActiveSelf(), m == 1) << m;
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_EQ(host.Count("HaveWW"), 1);
  EXPECT_EQ(host.Count("ShowInterstitial"), 1);
  EXPECT_TRUE(Shown(room[1].hints[0]));  // the room's first hint not yet done
  EXPECT_FALSE(Shown(room[1].hints[1]));

  // The time check runs 0.5 s after the change: it writes the wall-clock stamp.
  prefs->SetString("sysString", "");
  StepSeconds(0.4);
  EXPECT_EQ(prefs->GetString("sysString"), "");
  StepSeconds(0.2);
  EXPECT_NE(prefs->GetString("sysString"), "");
}

TEST_F(Navigation, ARoomChangeGoesOnWithoutItsTimeKeeper) {
  LoadHouse();
  E().Remove(&TimeManager::instance->Object());
  host.calls.clear();
  rooms->GoToRoom(2);  // the time check fails; everything after it still happens
  EXPECT_EQ(ShownRoom(), 2);
  EXPECT_EQ(host.Count("HaveWW"), 1);
  EXPECT_TRUE(Shown(room[2].hints[0]));
}

TEST_F(Navigation, DuringTheFirstRunTheRoomsKeepTheirButtonsAndHintsAndAdsBack) {
  prefs->SetInt("IsTutorial", 0);
  LoadHouse();
  host.calls.clear();
  rooms->GoToRoom(1);
  EXPECT_FALSE(Shown(room[1].buttons));
  EXPECT_FALSE(Shown(room[1].hints[0]));
  EXPECT_EQ(host.Count("HaveWW"), 0);
  EXPECT_EQ(host.Count("ShowInterstitial"), 0);
}

TEST_F(Navigation, NoInterstitialWhileAScreenIsOpenOrBeforeTheIntroEnded) {
  LoadHouse();
  host.calls.clear();
  UIManager::InUI = true;
  rooms->GoToRoom(2);
  EXPECT_EQ(host.Count("ShowInterstitial"), 0);
  UIManager::InUI = false;
  prefs->SetInt("NotFirstLaunch", 0);
  rooms->GoToRoom(3);
  EXPECT_EQ(host.Count("ShowInterstitial"), 0);
  EXPECT_EQ(host.Count("HaveWW"), 2);
}

TEST_F(Navigation, ASleepingPetIsOutOfSightExceptInTheBedroom) {
  prefs->SetInt("IsSleeping", 1);
  LoadHouse();
  ASSERT_TRUE(ValueManager::IsSleeping);
  const int pose[4] = {7, 7, 7, 3};
  for (int r = 0; r < 4; ++r) {
    rooms->GoToRoom(r);
    EXPECT_EQ(pet->Pose, pose[r]) << r;
    EXPECT_FALSE(Shown(room[r].buttons->Child(0))) << r;  // the awake-only controls
    EXPECT_TRUE(Shown(room[r].buttons)) << r;
  }
}

TEST_F(Navigation, TheWardrobeSwapsThePetsStateMachine) {
  LoadHouse();
  rooms->GoToRoom(4);
  EXPECT_EQ(pet->Pose, 8);
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[3]);
}

TEST_F(Navigation, TheLivingRoomOverlayFadesIn) {
  LoadHouse();
  rooms->GoToRoom(1);
  auto* group = room[0].overlay->Get<eng::CanvasGroup>();
  group->alpha = 0;
  group->interactable = false;
  rooms->GoToRoom(0);
  EXPECT_TRUE(group->interactable);
  StepSeconds(0.1);
  EXPECT_GT(group->alpha, 0.2f);
  EXPECT_LT(group->alpha, 1);
  StepSeconds(0.15);
  EXPECT_FLOAT_EQ(group->alpha, 1);
}

TEST_F(Navigation, TheGiftShowsOnlyWithAVideoReady) {
  LoadHouse();
  Ads::IHaveWW = true;
  rooms->GoToRoom(0);
  EXPECT_TRUE(Shown(room[0].gift));
  EXPECT_FALSE(Ads::IHaveWW);  // asked again at every room change
  rooms->GoToRoom(0);
  EXPECT_FALSE(Shown(room[0].gift));
  Ads::IHaveWW = true;
  rooms->GoToRoom(0);
  rooms->DisableGift();
  EXPECT_FALSE(Shown(room[0].gift));
}

// --- the promotion panel ----------------------------------------------------------------------------

TEST_F(Navigation, ThePromoPanelShowsOnce13SecondsAfterEnteringTheLivingRoom) {
  LoadHouse();  // starts in the living room
  host.calls.clear();
  StepSeconds(1.25);
  EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());
  StepSeconds(0.1);
  ASSERT_TRUE(rooms->PromoPanel->ActiveSelf());
  EXPECT_TRUE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, What::UI);
  EXPECT_EQ(host.Count("HideBanner"), 1);
  EXPECT_EQ(host.Count("FlurryCall2", "DisplayPromoApp ***" + RoomManager::App), 1);
  EXPECT_TRUE(RoomManager::App == "Pudge" || RoomManager::App == "Kip");
  EXPECT_EQ(rooms->LinkToOpen, RoomManager::App == "Pudge" ? rooms->appLinks[0] : rooms->appLinks[1]);

  rooms->OpenApp("Room");
  EXPECT_EQ(host.links, std::vector<std::string>{rooms->LinkToOpen});
  EXPECT_EQ(host.Count("FlurryCall2", "AppOpened Room***" + RoomManager::App), 1);
  EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());
  EXPECT_FALSE(UIManager::InUI);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_EQ(host.Count("ShowBanner", "UP"), 1);

  rooms->GoToRoom(1);
  rooms->GoToRoom(0);
  StepSeconds(2);
  EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());
}

TEST_F(Navigation, ThePromoPanelKeepsAwayFromTheArrangeModeAndOtherRooms) {
  struct Case {
    const char* what;
    std::function<void(RoomManager&)> meanwhile;  // within the 1.3 s wait
    What state;                                   // the state it leaves
  };
  const Case cases[] = {{"arranging", [](RoomManager& r) { r.GoToArrang(1); }, What::Arrang},
                        {"in the kitchen", [](RoomManager& r) { r.GoToRoom(1); }, What::None}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    LoadHouse();
    StepSeconds(0.5);
    c.meanwhile(*rooms);
    StepSeconds(2);
    EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());
    EXPECT_FALSE(UIManager::InUI);
    EXPECT_EQ(EnumControl::CurrectState, c.state);
  }
}

TEST_F(Navigation, ThePromoPanelWaitsForNoScreenAndNoSceneOnTop) {
  UIManager::InUI = true;
  LoadHouse();
  UIManager::InUI = false;
  StepSeconds(1.5);
  EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());  // asked only when nothing was open at the entry

  rooms->GoToRoom(0);
  E().LoadScene("Toilet", eng::LoadMode::Additive);
  StepSeconds(1.5);
  EXPECT_FALSE(rooms->PromoPanel->ActiveSelf());
  EXPECT_FALSE(Ads::PromoPanelShowed);
}

TEST_F(Navigation, ThePromotedAppIsPudgeSevenTimesInTen) {
  LoadHouse();
  int pudge = 0;
  for (int i = 0; i < 1000; ++i) {
    rooms->ChoosePromoApp();
    pudge += RoomManager::App == "Pudge";
    EXPECT_EQ(rooms->appImgToDisplay->sprite, rooms->appImgs[RoomManager::App == "Pudge" ? 0 : 1]);
  }
  EXPECT_NEAR(pudge, 700, 60);
}

// --- highlights -------------------------------------------------------------------------------------

TEST_F(Navigation, BathroomHighlightsFollowTheMeterTheDirtAndTheHints) {
  struct Case {
    float meter;
    bool dirty, hint0_done, hint1_done;
    bool toilet, toilet_finger, bath, bath_finger;
  };
  const Case cases[] = {
      {25, false, false, false, true, true, false, false},
      {25, false, true, false, true, false, false, false},
      {35, false, false, false, false, false, false, false},
      {35, true, false, false, false, false, true, true},
      {35, true, false, true, false, false, true, false},
      {30, true, false, false, false, false, true, true},  // 30 is not below 30
  };
  LoadHouse();
  rooms->GoToRoom(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.meter << " dirty " << c.dirty << " hints " << c.hint0_done
                                    << c.hint1_done);
    for (auto* o : {room[2].lights[0], room[2].lights[1], room[2].fingers[0], room[2].fingers[1]})
      o->SetActive(false);
    SetMeter(2, c.meter);
    ValueManager::IsDirty = c.dirty;
    saves->Save("2Tutorial0", c.hint0_done ? 1 : 0);
    saves->Save("2Tutorial1", c.hint1_done ? 1 : 0);
    rooms->EDLights(1);
    EXPECT_EQ(Shown(room[2].lights[0]), c.toilet);
    EXPECT_EQ(Shown(room[2].fingers[0]), c.toilet_finger);
    EXPECT_EQ(Shown(room[2].lights[1]), c.bath);
    EXPECT_EQ(Shown(room[2].fingers[1]), c.bath_finger);
  }
}

TEST_F(Navigation, KitchenAndOtherHighlights) {
  LoadHouse();
  rooms->GoToRoom(1);
  SetMeter(1, 19.9f);
  rooms->EDLights(1);
  EXPECT_TRUE(Shown(room[1].lights[0]));
  SetMeter(1, 20);
  rooms->EDLights(1);
  EXPECT_FALSE(Shown(room[1].lights[0]));

  rooms->GoToRoom(3);
  EXPECT_TRUE(Shown(room[3].lights[0]));
  rooms->EDLights(0);
  EXPECT_FALSE(Shown(room[3].lights[0]));
  EXPECT_FALSE(Shown(room[3].fingers[0]));
}

// --- hints ------------------------------------------------------------------------------------------

TEST_F(Navigation, TheLowestUndoneHintShows) {
  LoadHouse();
  rooms->GoToRoom(3);
  EXPECT_TRUE(Shown(room[3].hints[0]));
  rooms->SetTutorialFinish(0);
  EXPECT_EQ(SavedInt("3Tutorial0"), 1);
  EXPECT_FALSE(Shown(room[3].hints[0]));
  EXPECT_TRUE(Shown(room[3].hints[1]));
  rooms->SetTutorialFinish(1);
  EXPECT_FALSE(Shown(room[3].hints[0]));
  EXPECT_FALSE(Shown(room[3].hints[1]));

  saves->Save("2Tutorial1", 1);  // only the later hint is done: the first still shows
  rooms->GoToRoom(2);
  EXPECT_TRUE(Shown(room[2].hints[0]));
  EXPECT_FALSE(Shown(room[2].hints[1]));
}

// --- other scenes -----------------------------------------------------------------------------------

TEST_F(Navigation, MiniGamesAndFullScenesReplaceTheHouse) {
  LoadHouse();
  host.calls.clear();
  rooms->GoToMiniGame("Shooter");
  StepSeconds(0.25);
  EXPECT_TRUE(scenes_built.empty());
  StepSeconds(0.1);
  EXPECT_EQ(scenes_built, std::vector<std::string>{"Shooter"});
  EXPECT_FALSE(E().IsSceneLoaded("Main"));
  EXPECT_EQ(host.Count("FlurryCall2", "MiniGames***Shooter"), 1);

  E().LoadScene("Main");
  Step(2);
  host.calls.clear();
  rooms = RoomManager::instance.get();
  rooms->GoToScene("Shooter");
  Step();
  EXPECT_FALSE(E().IsSceneLoaded("Main"));
  EXPECT_EQ(host.Count("FlurryCall2", "Scene***Shooter"), 1);
}

TEST_F(Navigation, AnUnknownSceneNameIsLoggedAndDoesNothingElse) {
  // Names come from messages and the host: outside input that must never end the game.
  const std::vector<std::function<void()>> calls = {[this] { rooms->GoToScene("HopGame"); },
                                                    [this] { rooms->GoToMiniGame("HopGame"); }};
  LoadHouse();
  for (const auto& call : calls) {
    host.calls.clear();
    log.lines.clear();
    E().Tweens().Scale(hud, {2, 2, 2}, 5);
    call();
    StepSeconds(0.5);
    EXPECT_TRUE(E().IsSceneLoaded("Main"));
    EXPECT_TRUE(E().Tweens().IsTweening(hud));  // none cancelled
    EXPECT_TRUE(host.calls.empty());            // no analytics event
    EXPECT_TRUE(scenes_built.empty());
    EXPECT_TRUE(log.Contains("No scene named 'HopGame'"));
  }
}

TEST_F(Navigation, ThePlaygroundOpensOnTopUnlessAScreenIsOpen) {
  LoadHouse();
  UIManager::InUI = true;
  rooms->GoToPlayGround();
  Step();
  EXPECT_FALSE(E().IsSceneLoaded("PlayGround"));
  UIManager::InUI = false;
  rooms->GoToPlayGround();
  EXPECT_EQ(FadeState(), "Enter");
  Step();
  EXPECT_TRUE(E().IsSceneLoaded("PlayGround"));
  EXPECT_TRUE(E().IsSceneLoaded("Main"));
}

// The level bar's birthday as the house answers it (the bar's own rules are the state's tests): one
// Birthday scene, however often the full bar gains again before it is left.
TEST_F(Navigation, AFullLevelBarOpensTheBirthdaySceneOnce) {
  FinishedFirstRun();
  LoadHouse();
  LevelManager* level = E().CreateObject("Level")->Add<LevelManager>();
  Step();
  auto birthdays = [this] {
    std::vector<std::string> scenes = E().LoadedSceneNames();
    return std::count(scenes.begin(), scenes.end(), "Birthday");
  };
  level->AdToLevelFloat(95);
  Step();
  EXPECT_EQ(birthdays(), 0);
  level->AdToLevelFloat(10);
  Step();
  EXPECT_EQ(birthdays(), 1);
  level->AdToLevelFloat(3);  // a second gain before the birthday is left
  Step();
  EXPECT_EQ(birthdays(), 1);
}

TEST_F(Navigation, TheBirthdayHidesTheHouseAndGivesItBack) {
  LoadHouse();
  rooms->GoToRoom(2);
  rooms->EnterBirthday();
  Step();
  ASSERT_TRUE(E().IsSceneLoaded("Birthday"));
  rooms->GoToBirthday(1);  // the birthday scene at its activation
  StepSeconds(0.05);
  EXPECT_TRUE(Shown(hud));
  StepSeconds(0.1);
  EXPECT_EQ(ShownRoom(), -1);
  EXPECT_FALSE(Shown(room[2].set));
  EXPECT_FALSE(Shown(hud));
  EXPECT_FALSE(rooms->CaseUp->ActiveSelf());
  EXPECT_EQ(pet->Pose, 0);
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[4]);
  EXPECT_EQ(EnumControl::CurrectState, What::UI);

  LevelManager::AlreadyGoToBirthday = true;
  rooms->GoToBirthday(0);  // the pet's birthday clip at its end
  EXPECT_EQ(FadeState(), "Enter");
  StepSeconds(0.15);
  EXPECT_TRUE(E().IsSceneLoaded("Birthday"));
  StepSeconds(0.1);
  EXPECT_FALSE(E().IsSceneLoaded("Birthday"));
  EXPECT_EQ(ShownRoom(), 0);
  EXPECT_TRUE(Shown(hud));
  EXPECT_TRUE(rooms->CaseUp->ActiveSelf());
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[0]);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_FALSE(LevelManager::AlreadyGoToBirthday);
}

TEST_F(Navigation, TheIntroEndOpensTheHouseForTheTutorial) {
  prefs->SetInt("IsTutorial", 0);
  LoadHouse();
  rooms->GoToIntro(1);
  EXPECT_EQ(ShownRoom(), -1);
  EXPECT_FALSE(Shown(hud));
  EXPECT_FALSE(pet->Colliders[0]->ActiveSelf());
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[7]);
  EXPECT_EQ(EnumControl::CurrectState, What::UI);

  rooms->GoToIntro(0);
  EXPECT_EQ(PrefInt("IsTutorial"), 0);  // stored at the end of the step tutorial that follows
  EXPECT_EQ(PrefInt("NotFirstLaunch"), 1);
  EXPECT_EQ(ShownRoom(), 0);
  EXPECT_TRUE(Shown(hud));
  EXPECT_TRUE(pet->Colliders[0]->ActiveSelf());
  EXPECT_EQ(pet->Anim->Controller(), pet->AnimControllers[0]);
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_TRUE(log.Contains("Can't play video"));  // no tutorial video player in this house
  // Flushed at once: a sudden end of the app keeps the intro's end.
  Stop();
  StartEngine();
  EXPECT_EQ(PrefInt("NotFirstLaunch"), 1);
}

}  // namespace
}  // namespace house_test
