// Leaving the house for other scenes, the birthday and intro scenes on top of it, and the promotion
// of the maker's other apps.
#include "character/character_controll.h"
#include "engine/store/pref_store.h"
#include "engine/tween/tween.h"
#include "engine/video/video_player.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "screens/video_control.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
#include "state/level_manager.h"
#include "state/value_manager.h"

namespace {

using namespace game::house_rooms;

constexpr double kMiniGameWait = 0.3;       // seconds (real) for the click to be heard
constexpr double kBirthdayEnterWait = 0.1;  // seconds (real)
constexpr double kSceneCoverWait = 0.2;     // seconds (real) under the fade before the swap
constexpr int kPudgeChance = 70;            // in 100

// An app without a picture in the list leaves the image as it was.
void SetPicture(const eng::Ref<eng::Image>& image, const std::vector<eng::Sprite>& pictures, size_t n) {
  if (eng::Image* i = image.get(); i && n < pictures.size()) i->sprite = pictures[n];
}

}  // namespace

// --- other scenes -----------------------------------------------------------------------------------

void RoomManager::GoToScene(const std::string& what) {
  // Checked before anything changes, so an unknown name leaves the tweens, the sound and the
  // current game index alone.
  if (!game::SceneKnown(what)) return;
  // Every way into a game names it, so the result check never reads an older game's score.
  if (const minigames::MiniGameEntry* game = minigames::FindMiniGame(what))
    Ads::CurrectMiniGame = game->index;
  GetEngine().Tweens().CancelAll();
  SoundManager::PlayGlobal(0, 0, 1);
  GetEngine().LoadScene(what, eng::LoadMode::Replace);
  Ads::Flurry2("Scene", what);
}

void RoomManager::GoToMiniGame(const std::string& what) {
  if (!game::SceneKnown(what)) return;
  // Every way into a game names it, so the result check never reads an older game's score.
  if (const minigames::MiniGameEntry* game = minigames::FindMiniGame(what))
    Ads::CurrectMiniGame = game->index;
  GetEngine().Tweens().CancelAll();
  SoundManager::PlayGlobal(0, 0, 1);
  StartRoutine(WaitForMini(what));
}

// The name is taken by value because the routine outlives the call that started it; a reference
// could dangle once the wait suspends.
eng::Routine RoomManager::WaitForMini(std::string what) {
  co_await eng::WaitRealtime(kMiniGameWait);
  GetEngine().LoadScene(what, eng::LoadMode::Replace);
  Ads::Flurry2("MiniGames", what);
}

void RoomManager::GoToPlayGround() {
  // Both checks come before the black cover, which would otherwise go up with no scene to follow.
  if (UIManager::InUI || !game::SceneKnown("PlayGround")) return;
  BlackControl::EDBlack(true, 0);
  GetEngine().LoadScene("PlayGround", eng::LoadMode::Additive);
}

// --- birthday ---------------------------------------------------------------------------------------

void RoomManager::EnterBirthday() {
  BlackControl::EDBlack(true, 0);
  SoundManager::PlayGlobal(0, 0, 1);
  GetEngine().LoadScene("Birthday", eng::LoadMode::Additive);
}

// Any nonzero i sets the house aside for the birthday; 0 brings it back.
void RoomManager::GoToBirthday(int i) {
  StartRoutine(GoToBirth(i != 0));
}

// Entering hides the rooms and controls and ends at co_return. Leaving raises the cover first and
// waits 0.2 s, so that the unload and the pet's change happen beneath it.
eng::Routine RoomManager::GoToBirth(bool i) {
  if (i) {
    co_await eng::WaitRealtime(kBirthdayEnterWait);
    DisableRooms();
    game::SetActive(HUD, false);
    Main->GoToRoom(kLiving);
    Main->SetAnimator(kBirthdayMachine);
    Main->BirthdayTex(0);
    EnumControl::CurrectState = EnumControl::What::UI;
    game::SetActive(CaseUp, false);
    co_return;
  }
  BlackControl::EDBlack(true, 0);
  co_await eng::WaitRealtime(kSceneCoverWait);
  GetEngine().UnloadScene("Birthday");
  EnumControl::CurrectState = EnumControl::What::None;
  game::SetActive(HUD, true);
  // Put back before GoToRoom, which restores the house machine by itself just when the last room
  // was the wardrobe.
  Main->SetAnimator(kHouseMachine);
  // A pet that is still dirty gets its dirt texture back instead of the ordinary end of the
  // birthday one.
  if (ValueManager::IsDirty)
    Main->DirtyTex(0);
  else
    Main->BirthdayTex(1);
  // Shows the living room again after DisableRooms hid every room on entry.
  GoToRoom(kLiving);
  LevelManager::AlreadyGoToBirthday = false;
  game::SetActive(CaseUp, true);
}

// --- intro ------------------------------------------------------------------------------------------

void RoomManager::GoToIntro(int i) {
  // Setting the house aside happens at once here, with no wait; the part below the return is the
  // way back.
  if (i != 0) {
    DisableRooms();
    game::SetActive(HUD, false);
    Main->GoToRoom(kLiving);
    Main->SetAnimator(kIntroMachine);
    EnumControl::CurrectState = EnumControl::What::UI;
    game::SetActive(CaseUp, false);
    Main->EDColl(0);
    return;
  }
  BlackControl::EDBlack(true, 0);
  // "IsTutorial" stays 0: the step tutorial follows the video and stores 1 at its end.
  eng::PrefStore& prefs = GetEngine().Prefs();
  prefs.SetInt("NotFirstLaunch", 1);
  prefs.Save();
  GetEngine().UnloadScene("Intro");
  Ads::CallTimerForBack();
  EnumControl::CurrectState = EnumControl::What::None;
  game::SetActive(HUD, true);
  Main->SetAnimator(kHouseMachine);
  // With "IsTutorial" still 0, this room change shows no advert or promotion, and FirstRunStep
  // gives -1 for the living room, so no tutorial step starts from it.
  GoToRoom(kLiving);
  Main->EDColl(1);
  game::SetActive(CaseUp, true);

  VideoControl* video = VideoControl::instance.get();
  // The house is fully restored by now, so a missing video costs the player nothing but the video.
  if (!video || !UIManager::instance) {
    GetEngine().LogLine("Can't play video");
    return;
  }
  // The clip and the looping are set before the panel opens; looping is off so that the video
  // reaches an end.
  video->Default = UIManager::instance->DefaultVideo;
  if (eng::VideoPlayer* player = video->Video.get()) player->isLooping = false;
  video->EDPanel(1);
}

// --- promotion --------------------------------------------------------------------------------------

void RoomManager::ChoosePromoApp() {
  // A draw of 69 gives app 0, Pudge; a draw of 70 gives app 1, Kip. The same index picks the
  // pictures, the link and the name, so the editor lists must share one order.
  const size_t app = GetEngine().Rng().Range(0, 100) < kPudgeChance ? 0 : 1;
  SetPicture(appImgToDisplay, appImgs, app);
  SetPicture(appLogoImgToDisplay, logoImgs, app);
  SetPicture(exitAppImg, appImgs, app);
  SetPicture(exitLogoAppImg, logoImgs, app);
  // An app without a link leaves this empty, and OpenApp then opens nothing.
  LinkToOpen = app < appLinks.size() ? appLinks[app] : std::string();
  App = app == 0 ? "Pudge" : "Kip";
  if (eng::Text* name = appNameToDisplay.get()) name->text = App;
}

void RoomManager::DisplayPromo() {
  // GoToRoom calls this 1.3 s after the room change, so the conditions are tested afresh: no panel
  // open, no second scene on top of the house, and the promotion not shown before.
  if (UIManager::InUI || GetEngine().SceneCount() > 1 || Ads::PromoPanelShowed) return;
  Ads::PromoPanelShowed = true;
  ChoosePromoApp();
  Ads::HideBanner();
  game::SetActive(PromoPanel, true);
  EnumControl::CurrectState = EnumControl::What::UI;
  // While this is set, GoToPlayGround refuses and GoToRoom schedules no promotion; ClosePromoPanel
  // must clear it again.
  UIManager::InUI = true;
  SoundManager::PlayGlobal(0, 0, 1);
  Ads::Flurry2("DisplayPromoApp ", App);
}

// Undoes DisplayPromo's changes to the banner, the state and InUI, but leaves PromoPanelShowed
// set, which keeps DisplayPromo from opening the panel again.
void RoomManager::ClosePromoPanel() {
  game::SetActive(PromoPanel, false);
  Ads::ShowBanner("UP");
  SoundManager::PlayGlobal(0, 0, 1);
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
}

// The location just becomes part of the reported event's name. The event is sent and the panel
// closed even when there is no host or no link to open.
void RoomManager::OpenApp(const std::string& location) {
  // The link is the editor's own store address; nothing from outside reaches it.
  if (eng::Host* host = GetEngine().GetHost(); host && !LinkToOpen.empty()) host->OpenLink(LinkToOpen);
  Ads::Flurry2("AppOpened " + location, App);
  ClosePromoPanel();
}
