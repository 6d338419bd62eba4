/*
 * Carries out the game's named host calls on a desktop: ads and toasts go to the overlay,
 * analytics and reminders to files, and window and link requests to callbacks the app may set.
 * Attach must come first, since Call fetches the overlay before looking at the method. Answers to
 * the game are only queued, and reach it when the app calls DeliverAnswers. A method name that
 * matches no branch does nothing.
 */
#include "host/desktop_host.h"

#include <stdexcept>

#include "host/host_records.h"

namespace game {

void DesktopHost::Attach(eng::Engine& engine) {
  overlay_ = HostOverlay::Create(engine, answers_);
  // Forwards through the member at call time, so the app may set on_strip before or after Attach.
  overlay_->on_strip = [this](const HostStrip& strip) {
    if (on_strip) on_strip(strip);
  };
}

HostOverlay& DesktopHost::Overlay() const {
  HostOverlay* overlay = overlay_.get();
  if (!overlay) throw std::logic_error("DesktopHost: call Attach(engine) before the game's first frame");
  return *overlay;
}

int64_t DesktopHost::NowUnixSeconds() const {
  return Overlay().GetEngine().Clock().NowUnixMicros() / 1'000'000;
}

void DesktopHost::Call(const std::string& method, const std::string& arg) {
  HostOverlay& overlay = Overlay();
  if (method == "HaveWW") {
    overlay.VideoReadyAfter(overlay.GetEngine().Rng().Range(static_cast<float>(kVideoReadyMin),
                                                            static_cast<float>(kVideoReadyMax)));
  } else if (method == "ShowVideo") {
    overlay.PlayVideo(arg);
  } else if (method == "ShowBanner" || method == "HideBanner") {
    overlay.ShowBanner(method == "ShowBanner", arg);
  } else if (method == "ShowInterstitial" || method == "ShowStartInterstital") {
    int64_t now = NowUnixSeconds();
    // Refused requests leave the stamp alone, so asking often does not lengthen the wait. The
    // stamp starts at -181, so even at clock 0 the first request passes: 0 + 181 is not below 180.
    if (now - last_interstitial_ < kInterstitialEverySeconds) return;
    last_interstitial_ = now;
    overlay.ShowInterstitial();
  } else if (method == "ShowExitPanel") {
    answers_.Push({"Ads", "NoExitPanelAd", ""});  // no exit offer on the desktop: the game's own panel
  } else if (method == "FlurryCall" || method == "FlurryCall2") {
    files_.Append("analytics.jsonl", AnalyticsLine(NowUnixSeconds(), method, arg));
  } else if (method == "SendNotif") {
    if (auto schedule = ReminderSchedule(arg, NowUnixSeconds()))
      files_.Write("reminders.json", *schedule);
    else
      overlay.GetEngine().LogLine("Reminders not scheduled: the message is not understood");
  } else if (method == "Rate" || method == "RateOnBack") {
    overlay.Toast("Thanks for rating us!");
  } else if (method == "Share") {
    overlay.Toast("Shared with your friends");
  } else if (method == "moveToBack") {
    if (on_move_to_back) on_move_to_back();
  } else if (method == "RequestAudioRecordingPremission") {
    answers_.Push({"PermissionsForTalking", "GivePremissionToRecordAudioFromAS",
                   has_capture_device ? "true" : "false"});
  }
}

bool DesktopHost::CallBool(const std::string& method) {
  if (method == "HasAudioRecordingPremission") return has_capture_device;
  // Other methods still take effect, but their answer can only come later through the queue.
  Call(method, "");
  return false;
}

void DesktopHost::OpenLink(const std::string& url) {
  if (on_open_link) on_open_link(url);
  Overlay().Toast("Opening the link");
}

}  // namespace game
