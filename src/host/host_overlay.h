// What the desktop host shows of itself: the full-screen rewarded video and interstitial, drawn in the
// game's own interface on a canvas kept across scenes above everything; and a strip beside the game's
// view (never over it) for the banner and small toasts, which the app draws.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/host_answers.h"

namespace game {

// The strip beside the game's view: shown while a banner or a toast is up, at the banner's side (the
// bottom when only a toast shows); a toast's text replaces the banner's while it lasts.
struct HostStrip {
  bool shown = false;
  bool top = false;
  std::string text;
  bool operator==(const HostStrip&) const = default;
};

class HostOverlay : public eng::Component {
 public:
  static constexpr double kVideoSeconds = 5;         // real seconds a rewarded video plays
  static constexpr double kInterstitialSeconds = 3;  // real seconds before an interstitial closes itself
  static constexpr double kToastSeconds = 2;         // real seconds a toast stays
  static constexpr int kSortingOrder = 10000;        // above every canvas of the game

  // Makes the overlay's canvas object, kept across loads; answers go to `answers`, which must outlive
  // the engine (the host owns it).
  static HostOverlay* Create(eng::Engine& engine, AnswerQueue& answers);

  // "SetVideoTrue" after `seconds` of real time.
  void VideoReadyAfter(double seconds);
  // Plays the video panel; watched to the end it answers "VideoEndedGood" with the name.
  void PlayVideo(const std::string& name);
  // `place` as the game asks: "UP" at the top, anything else at the bottom.
  void ShowBanner(bool shown, const std::string& place = "UP");
  void ShowInterstitial();
  void Toast(const std::string& text);
  const HostStrip& Strip() const { return strip_; }
  std::function<void(const HostStrip&)> on_strip;  // the app's: draw the strip as it now is

  void OnFrame() override;

 private:
  void Build();
  void CloseVideo();
  void UpdateStrip();

  AnswerQueue* answers_ = nullptr;
  eng::ObjectRef video_, interstitial_;
  eng::Ref<eng::Image> video_fill_;
  bool banner_ = false, banner_top_ = true;
  std::string toast_;  // the toast up, "" for none
  HostStrip strip_;
  std::string playing_;         // the video on screen, "" for none
  double video_elapsed_ = 0;    // real seconds of it watched
  int interstitial_shows_ = 0;  // counts showings, so an old timer does not close a newer one
  int toast_shows_ = 0;
};

}  // namespace game
