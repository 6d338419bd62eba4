// What the desktop host shows of itself, drawn in the game's own interface on a canvas kept across
// scenes above everything: the rewarded video, the banner, the interstitial and small toasts.
#pragma once

#include <string>

#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "host/host_answers.h"

namespace game {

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
  void ShowBanner(bool shown);
  void ShowInterstitial();
  void Toast(const std::string& text);

  void OnFrame() override;

 private:
  void Build();
  void CloseVideo();

  AnswerQueue* answers_ = nullptr;
  eng::ObjectRef video_, banner_, interstitial_, toast_;
  eng::Ref<eng::Image> video_fill_;
  eng::Ref<eng::Text> toast_text_;
  std::string playing_;         // the video on screen, "" for none
  double video_elapsed_ = 0;    // real seconds of it watched
  int interstitial_shows_ = 0;  // counts showings, so an old timer does not close a newer one
  int toast_shows_ = 0;
};

}  // namespace game
