// The host of the desktop game: answers as a phone would, shown in the game's own interface (see
// HostOverlay), and keeps its records through the app's files: analytics events as JSON lines in
// "analytics.jsonl", the reminder schedule in "reminders.json".
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "host/host_answers.h"
#include "host/host_files.h"
#include "host/host_overlay.h"

namespace game {

class DesktopHost final : public eng::Host {
 public:
  static constexpr double kVideoReadyMin = 2;  // real seconds from "HaveWW" to a ready video
  static constexpr double kVideoReadyMax = 4;
  // Full-screen ads at most this often, as ad networks cap them (the game asks at every room change).
  static constexpr int64_t kInterstitialEverySeconds = 180;

  explicit DesktopHost(HostFiles& files) : files_(files) {}

  bool has_capture_device = false;                       // set by the app: grants the microphone
  std::function<void()> on_move_to_back;                 // the app's: minimise the window
  std::function<void(const std::string&)> on_open_link;  // the app's: open it in the browser
  std::function<void(const HostStrip&)> on_strip;        // the app's: the banner and toast strip

  // Builds the overlay; call it once the engine runs, before its first frame.
  void Attach(eng::Engine& engine);
  const HostStrip& Strip() const { return Overlay().Strip(); }
  // Called by the app before each frame.
  void DeliverAnswers(eng::Engine& engine) { answers_.Deliver(engine); }

  void Call(const std::string& method, const std::string& arg) override;
  bool CallBool(const std::string& method) override;
  void OpenLink(const std::string& url) override;

 private:
  int64_t last_interstitial_ = -kInterstitialEverySeconds - 1;  // unix seconds
  HostOverlay& Overlay() const;
  int64_t NowUnixSeconds() const;

  HostFiles& files_;
  AnswerQueue answers_;
  eng::Ref<HostOverlay> overlay_;
};

}  // namespace game
