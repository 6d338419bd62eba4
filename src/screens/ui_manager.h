// The house's menu hub: the class-wide menu flags the whole game reads, and the panels over the house
// (settings, daily reward, rating, exit, sleep potion, mini-games, to-do list).
//
// Every panel opens and closes the same way: shown, its "Enter" state, the screen state UI and InUI,
// sound 0; closing plays sound 0 and "Exit", waits 0.7 s, hides it and frees the house.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/render/sprite.h"
#include "services/house_ports.h"
#include "services/shared_flags.h"

namespace eng {
class Image;
class Text;
class MixerGroup;
class InputField;
}  // namespace eng

// One of the maker's other apps, advertised on the mini-game panel.
struct OtherGames {
  eng::Sprite ImgFor;
  std::string TextFor;
  std::string UrlTo;  // its store address
};

// One day of the daily reward's streak.
struct DailyCollection {
  int32_t Coins = 0;
  int32_t Diamonds = 0;
};

// The class-wide InUI, IsSound, IsFx and IsNotif come from UiFlags.
class UIManager : public eng::Component, public UiFlags, public MenuPort {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<UIManager> instance;

  static constexpr int kDays = 7;                // the daily streak's length
  static constexpr int32_t kPotionPrice = 150;   // coins
  static constexpr float kPotionSleep = 50;      // added to the bedroom meter
  static constexpr float kPotionBelow = 20;      // the potion is offered at this bedroom meter or less
  static constexpr int32_t kCommunityGift = 10;  // diamonds, once per link
  static constexpr int kShareButton = 4;         // the community button that shares instead of a link

  // --- editor fields: settings ------------------------------------------------------------------
  eng::ObjectRef SettingsPanel;          // "Enter" / "Exit"
  std::vector<eng::ObjectRef> Cases;     // pages: 0 switches, 1 language, 2 community, 3 information
  std::vector<eng::ObjectRef> CaseTabs;  // the mark on each page's tab, shown with its page
  std::array<eng::ObjectRef, 2> Sound, Fxs, Mic, Notif;  // [0] shown when on, [1] when off
  eng::MixerGroup* SoundMixer = nullptr;                 // "Volume" 0 dB on, -80 dB off
  eng::MixerGroup* FxMixer = nullptr;
  eng::Ref<eng::InputField> InputName;         // the pet's name
  std::vector<eng::ObjectRef> LanguagesBttns;  // named by their language code; child 0 the highlight
  std::vector<eng::ObjectRef> CommunityBttns;  // child 2 the "new" badge
  std::vector<std::string> LinksCommunity;     // one per community button (the share button's unused)
  std::string PrivacyLink, MoreGamesLink;      // web addresses
  std::string DefaultVideo;                    // the tutorial video clip (a path under assets/)
  eng::Template ParticleHalloween;             // the seasonal decoration's effect

  // --- editor fields: daily reward, rating, exit, potion ------------------------------------------
  eng::ObjectRef DailyPanel;
  std::vector<DailyCollection> DailyList;   // days 1 to 7
  std::vector<eng::ObjectRef> LightsDaily;  // marker d - 1 is lit on day d
  std::vector<eng::ObjectRef> DoneDaily;    // a tick on each day of the streak before today
  eng::ObjectRef RatePanel, ExitPanel;
  eng::Ref<eng::Text> ExitAppName;               // the promoted app's name, on its logo in the exit panel
  std::array<eng::ObjectRef, 2> CaseWhatPotion;  // [0] pay with coins, [1] watch a video; parent: the group
  eng::Template PrefabPotionEff;                 // copied at its own place

  // --- editor fields: the mini-game panel -------------------------------------------------------
  static constexpr double kPromoSeconds = 10;  // scaled seconds each advertised app shows
  eng::ObjectRef MiniGamePanel;                // "Enter" / "Exit"
  std::vector<OtherGames> OtherGamess;         // apps advertised on it
  eng::Ref<eng::Image> ImgOther;               // the advertisement's picture; its parent is a button
  eng::Ref<eng::Text> TextOther;

  // --- editor fields: the to-do panel (the task board's entries) ----------------------------------
  static constexpr double kFreeCheck = 0.1;  // scaled seconds between two looks for a free house
  eng::ObjectRef TaskToDo;                   // "Enter" / "Exit"
  eng::ObjectRef CaseForTask;                // the entries, and nothing else, in task order
  eng::Ref<eng::Text> CountTasksText;        // the open tasks; its parent is the badge

  void EDToDoList(int i);  // 1 open (once no other panel is up), 0 close
  eng::Routine EDList(int i);
  // The task board's result check, when a scene on top (the playground) has gone.
  static void CheckMiniGameTaskBlink();
  // No panel, menu or scene on top: a panel may open.
  static bool HouseFree();

  // --- run time ---------------------------------------------------------------------------------
  std::string lang;                // the language tapped and not yet applied
  int32_t CountDayCollection = 1;  // the streak's day, 1 to 7
  int32_t countimg = 0;            // the advertised app

  // Class-wide shortcuts the house calls (nothing without a live instance).
  static void WaitDaily();
  static void CheckPotionButton();
  void MiniGameED(int i);
  void OpenAdvertised();  // a tap on the mini-game panel's advertisement
  void CreateParticlePotion();
  void Exit(int i);

  // --- settings ---------------------------------------------------------------------------------
  void SettingsED(int i);  // 1 open, 0 close (the name is saved on close)
  void GoToCase(int z);
  void SoundBool();
  void FxBool();
  void MicBool();  // talking: off, or on once the microphone permission is held
  void NotifBool();
  void ClickLanguage(int b);
  void SetLanguageCurrect();
  void ClickCommunity(int b);
  void RateUs();   // closes settings, then opens the rating panel
  void GoToTut();  // closes settings, then plays the tutorial video
  void Privacy();
  void MoreGames();
  void GoToSite(const std::string& what);
  void CheckSettings();
  void CheckCommunity(double seconds);

  // --- daily reward, rating, exit, potion ---------------------------------------------------------
  void DailyReward();  // the daily check
  void EDDaily(int i);
  void Claim();
  void EDRate(int i);
  void RateIt(int i);  // 0 now, 1 later, 2 never
  void AppQuitAppQuit();
  void AdSleepPotion(int i);  // 0 the video, 1 coins
  void CollectPotion();

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void OpenPanel(const eng::ObjectRef& panel, bool sound);
  eng::Routine ClosePanel(eng::ObjectRef panel, bool sound, double settle);
  void SetSwitch(const std::array<eng::ObjectRef, 2>& icons, bool on);
  eng::Routine SettingsEDDelay(int i);
  eng::Routine GoToCaseS(int z);
  eng::Routine RateAfterSettings();
  eng::Routine TutorialAfterSettings();
  eng::Routine WaitSecCheck(double seconds);
  eng::Routine CallStart();
  void CallRate();
  eng::Routine WaitDailyy();
  eng::Routine CloseDaily(bool claimed);
  eng::Routine CloseRate();

  bool daily_claimable_ = false;  // the open daily panel has not paid yet

  eng::Routine MiniGameEDD(int i);
  eng::Routine SetImages();

  eng::RoutineId mini_game_open_ = 0, promo_ = 0;  // the mini-game panel's routines, stopped by its close
};
