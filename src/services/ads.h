// The game's one gateway to the host: adverts, rewarded videos and their rewards, rating, sharing,
// analytics, reminders, going to the background; and the rating timer.
#pragma once

#include <cstdint>
#include <string>

#include "engine/engine.h"

class Ads : public eng::Component {
 public:
  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<Ads> instance;
  static bool IHaveWW;             // a rewarded video is ready
  static bool CalledSpecial;       // the rating check ran once this run
  static int32_t CurrectMiniGame;  // the mini-game last started, -1 none
  static int32_t HowMuchPoints;    // best score of that mini-game's visit
  static bool GoToUnderTheSea;
  static bool PromoPanelShowed;
  static bool CanShowRateOnBack;
  static bool IsCoroutineRunning;  // the rating timer was started this run

  // --- instance ---------------------------------------------------------------------------------
  int32_t firstEntryEver = 0;
  float Timer = 0;
  float minTime = 60;  // seconds before the rating prompt is allowed

  static void ShowBanner(const std::string& x);
  static void HideBanner();
  static void ShowInterstitial();
  static void ShowStartInterstital();
  static void HaveWW();
  static void ShowVideo(const std::string& Video);
  static void ShowExitPanel();
  static void RateIt();
  static void Share();
  static void RateOnBack();
  static void Flurry(const std::string& what);
  static void Flurry2(const std::string& what, const std::string& what2);
  static void SendNotif(const std::string& what);
  static void MoveToBack();
  static void CallTimerForBack();

  // --- host answers -----------------------------------------------------------------------------
  void SetVideoTrue(const std::string& ignored);
  void VideoEndedGood(const std::string& Video);
  void NoExitPanelAd(const std::string& what);

  void OnCreate() override;
  void OnFirstFrame() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  eng::Routine AddTime();
};
