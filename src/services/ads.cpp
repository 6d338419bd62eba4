#include "services/ads.h"

#include <functional>
#include <string_view>

#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "services/house_ports.h"
#include "services/instance.h"

eng::Ref<Ads> Ads::instance;
bool Ads::IHaveWW = false;
bool Ads::CalledSpecial = false;
int32_t Ads::CurrectMiniGame = -1;
int32_t Ads::HowMuchPoints = 0;
bool Ads::GoToUnderTheSea = false;
bool Ads::PromoPanelShowed = false;
bool Ads::CanShowRateOnBack = false;
bool Ads::IsCoroutineRunning = false;

namespace {

std::string requested_video;    // the video last asked for and not yet reported watched
bool exit_panel_asked = false;  // an exit offer was asked for and not yet answered

eng::StaticReset reset{[] {
  requested_video.clear();
  exit_panel_asked = false;
  Ads::instance = {};
  Ads::IHaveWW = Ads::CalledSpecial = Ads::GoToUnderTheSea = Ads::PromoPanelShowed = false;
  Ads::CanShowRateOnBack = Ads::IsCoroutineRunning = false;
  Ads::CurrectMiniGame = -1;
  Ads::HowMuchPoints = 0;
}};

// Without a host (an editor run) every call is skipped.
void CallHost(const std::string& method, const std::string& arg = "") {
  if (!eng::Engine::HasCurrent()) return;
  if (eng::Host* host = eng::Current().GetHost()) host->Call(method, arg);
}

// Rewards whose receivers the game reaches by message name: the first live component declaring the
// method gets it, once.
void SendToReceiver(std::string_view method, const eng::MessageArg& arg = {}) {
  eng::Ref<eng::Component> receiver;
  std::function<void(eng::Component&, const eng::MessageArg&)> call;
  eng::Current().ForEachLiveComponent([&](eng::Component& c) {
    if (call) return;
    for (const eng::MessageEntry& m : c.Messages())
      if (m.name == method) {
        receiver = &c;
        call = m.call;
        return;
      }
  });
  if (eng::Component* c = receiver.get()) call(*c, arg);
}

// Pays a watched video to the part of the game that asked for it.
void PayVideo(const std::string& video) {
  if (video == "MiniGame") {
    SendToReceiver("CollectContinue");
  } else if (video == "Gift") {
    SendToReceiver("SpinnerED", 1);  // the prize wheel opens with a prize drawn
  } else if (video == "SleepPotionAd") {
    SendToReceiver("CollectPotion");
  } else if (video == "FoodWV") {
    if (FoodPort* food = FoodPort::slot.get()) food->GetFoodWW();
  } else if (video == "SkipSleep") {
    if (BedroomPort* bedroom = BedroomPort::slot.get()) bedroom->CollectSkipSleep();
  }
  // "Cooking" is asked for by nobody and pays nothing.
}

}  // namespace

// One facade for the whole run of the app: the host's answers find it while a mini-game has replaced
// the house, and its per-run values (the mini-game played, its best score) wait for the house's return.
void Ads::OnCreate() {
  if (game::RegisterOrRemoveObject(instance, this)) GetEngine().KeepAcrossLoads(&Object());
}

// The mini-game played and its best score are kept: the house's result check reads and clears them.
void Ads::OnFirstFrame() {
  PromoPanelShowed = false;
  firstEntryEver = GetEngine().Prefs().GetInt("firstEntryEver", 0);
  minTime = firstEntryEver <= 0 ? 85 : 60;
  CallTimerForBack();
}

void Ads::ShowBanner(const std::string& x) {
  // Never during the first run: the tutorial needs the whole screen.
  if (eng::Current().Prefs().GetInt("IsTutorial", 0) == 1) CallHost("ShowBanner", x);
}

void Ads::HideBanner() {
  CallHost("HideBanner");
}

void Ads::ShowInterstitial() {
  CallHost("ShowInterstitial");
}

void Ads::ShowStartInterstital() {
  CallHost("ShowStartInterstital");
}

void Ads::HaveWW() {
  IHaveWW = false;
  CallHost("HaveWW");
}

void Ads::ShowVideo(const std::string& Video) {
  IHaveWW = false;
  requested_video = Video;
  CallHost("ShowVideo", Video);
}

void Ads::ShowExitPanel() {
  exit_panel_asked = true;
  CallHost("ShowExitPanel");
}

void Ads::RateIt() {
  CallHost("Rate");
}

void Ads::Share() {
  CallHost("Share");
}

void Ads::RateOnBack() {
  if (!CanShowRateOnBack) return;
  CanShowRateOnBack = false;  // one prompt per run
  CallHost("RateOnBack");
  Flurry("RateOnBack_Vantor");
}

void Ads::Flurry(const std::string& what) {
  CallHost("FlurryCall", what);
}

void Ads::Flurry2(const std::string& what, const std::string& what2) {
  CallHost("FlurryCall2", what + "***" + what2);
}

void Ads::SendNotif(const std::string& what) {
  CallHost("SendNotif", what);
}

void Ads::MoveToBack() {
  CallHost("moveToBack");
}

void Ads::CallTimerForBack() {
  Ads* ads = instance.get();
  if (!ads) return;
  eng::PrefStore& prefs = ads->GetEngine().Prefs();
  if (prefs.GetInt("IsTutorial", 0) <= 0 && prefs.GetInt("NotFirstLaunch", 0) <= 0) return;
  if (IsCoroutineRunning) return;
  IsCoroutineRunning = true;  // never cleared: one rating timer per run
  ads->StartRoutine(ads->AddTime());
}

eng::Routine Ads::AddTime() {
  co_await eng::Wait(3);
  Timer = 0;
  while (!(Timer > minTime)) {
    co_await eng::Wait(1);
    Timer += 1;
  }
  CanShowRateOnBack = true;
  eng::PrefStore& prefs = GetEngine().Prefs();
  prefs.SetInt("firstEntryEver", 1);
  prefs.Save();
}

void Ads::SetVideoTrue(const std::string&) {
  IHaveWW = true;
}

void Ads::VideoEndedGood(const std::string& Video) {
  IHaveWW = false;
  // Only the video asked for, reported under its exact name, pays: a stray or garbled report pays nothing.
  if (!requested_video.empty() && Video == requested_video) {
    requested_video.clear();
    PayVideo(Video);
  }
  Flurry2("VideoEnded", Video);
}

void Ads::NoExitPanelAd(const std::string&) {
  if (!exit_panel_asked) return;
  exit_panel_asked = false;
  if (MenuPort* ui = MenuPort::slot.get()) ui->Exit(1);
}

std::span<const eng::MessageEntry> Ads::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("SetVideoTrue", &Ads::SetVideoTrue),
      eng::Message("VideoEndedGood", &Ads::VideoEndedGood),
      eng::Message("NoExitPanelAd", &Ads::NoExitPanelAd),
      {"CallTimerForBack", [](eng::Component&, const eng::MessageArg&) { Ads::CallTimerForBack(); }},
  };
  return entries;
}
