/*
 * Builds and runs the ad panels and the state of the banner and toast strip. Create makes one
 * lasting canvas with two hidden panels. PlayVideo starts a count that OnFrame advances until it
 * queues the reward answer and closes the panel, while interstitials and toasts end by timers that
 * check a show counter. Banner and toast changes meet in UpdateStrip, which tells the app only
 * when the result differs.
 */
#include "host/host_overlay.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "services/instance.h"

namespace game {

namespace {

constexpr float kScreenW = 1080;
constexpr float kScreenH = 1920;
const eng::Color kShade = eng::Color::Hex(0x1d1620, 0.94f);
const eng::Color kStrip = eng::Color::Hex(0x3a2f45);
const eng::Color kAccent = eng::Color::Hex(0xf2b84b);
const eng::Color kTrack = eng::Color::Hex(0x5b4d66);
const eng::Color kInk = eng::Color::Hex(0xfff6e8);

eng::GameObject* Box(eng::Engine& e, eng::GameObject* parent, const char* name, eng::Vec2 size,
                     eng::Vec2 at) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->Add<eng::UIRect>()->size = size;
  // The position is relative to the parent, so a button's label at {0, 0} moves with its button.
  o->SetLocalPosition({at.x, at.y, 0});
  return o;
}

eng::Image* Fill(eng::GameObject* o, eng::Color color) {
  eng::Image* image = o->Add<eng::Image>();
  image->color = color;
  return image;
}

eng::Text* Label(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text,
                 eng::Vec2 size, eng::Vec2 at, float font_size) {
  eng::Text* label = Box(e, parent, name, size, at)->Add<eng::Text>();
  label->text = text;
  label->font_size = font_size;
  label->color = kInk;
  return label;
}

eng::Button* TextButton(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& text,
                        eng::Vec2 at) {
  eng::GameObject* o = Box(e, parent, name, {300, 120}, at);
  Fill(o, kAccent);
  Label(e, o, "Label", text, {300, 120}, {0, 0}, 52)->color = kStrip;
  return o->Add<eng::Button>();
}

// A full-screen panel that takes every touch, so the game below cannot be played through it.
eng::GameObject* Screen(eng::Engine& e, eng::GameObject* parent, const char* name, const std::string& title) {
  eng::GameObject* panel = Box(e, parent, name, {kScreenW, kScreenH}, {0, 0});
  Fill(panel, kShade);
  Label(e, panel, "Title", title, {900, 160}, {0, 520}, 96)->bold = true;
  // Starts hidden: PlayVideo or ShowInterstitial activates it.
  panel->SetActive(false);
  return panel;
}

}  // namespace

HostOverlay* HostOverlay::Create(eng::Engine& engine, AnswerQueue& answers) {
  eng::GameObject* root = engine.CreateObject("HostOverlay");
  engine.KeepAcrossLoads(root);
  root->Add<eng::Canvas>()->sorting_order = kSortingOrder;
  HostOverlay* overlay = root->Add<HostOverlay>();
  // The video and its timer push through this pointer without a null check, so an overlay has to
  // be made by Create.
  overlay->answers_ = &answers;
  overlay->Build();
  return overlay;
}

void HostOverlay::Build() {
  eng::Engine& e = GetEngine();
  eng::GameObject* root = &Object();

  eng::GameObject* video = Screen(e, root, "VideoAd", "Video");
  Fill(Box(e, video, "Track", {800, 48}, {0, 0}), kTrack);
  // Same size and place as the track, so the growing fill covers it from 0 to 1.
  eng::Image* fill = Fill(Box(e, video, "Progress", {800, 48}, {0, 0}), kAccent);
  fill->fill_method = eng::FillMethod::Horizontal;
  fill->fill_amount = 0;
  video_fill_ = fill;
  TextButton(e, video, "VideoAdCloseButton", "Close", {0, -400})->AddListener([this] { CloseVideo(); });
  video_ = video;

  eng::GameObject* interstitial = Screen(e, root, "InterstitialAd", "Advert");
  TextButton(e, interstitial, "InterstitialCloseButton", "Close", {0, -400})->AddListener([this] {
    // Closing by hand leaves the timer pending. It then hides a panel already hidden, or finds a
    // newer count and does nothing.
    game::SetActive(interstitial_, false);
  });
  interstitial_ = interstitial;
}

void HostOverlay::VideoReadyAfter(double seconds) {
  CallLater(
      seconds,
      [this] {
        answers_->Push({"Ads", "SetVideoTrue", ""});
      },
      true);
}

void HostOverlay::PlayVideo(const std::string& name) {
  // A non-empty name is what makes OnFrame count. A second video replaces the name and restarts
  // the time, so the first one gets no answer.
  playing_ = name;
  video_elapsed_ = 0;
  if (eng::Image* fill = video_fill_.get()) fill->fill_amount = 0;
  game::SetActive(video_, true);
}

void HostOverlay::ShowBanner(bool shown, const std::string& place) {
  banner_ = shown;
  // Hiding ignores `place`, so the last side is kept.
  if (shown) banner_top_ = place == "UP";
  UpdateStrip();
}

void HostOverlay::UpdateStrip() {
  // With a banner at "UP" and a toast "Shared with your friends", the strip is shown at the top
  // with the toast's text, and returns to "Banner ad" when the toast ends. A toast alone sits at
  // the bottom.
  HostStrip strip{banner_ || !toast_.empty(), banner_ && banner_top_,
                  toast_.empty() ? std::string("Banner ad") : toast_};
  if (strip == strip_) return;
  // Stored before the callback, so Strip() read from inside it already gives the new state.
  strip_ = strip;
  if (on_strip) on_strip(strip_);
}

void HostOverlay::ShowInterstitial() {
  int show = ++interstitial_shows_;
  game::SetActive(interstitial_, true);
  CallLater(
      kInterstitialSeconds,
      [this, show] {
        // If show 1 is closed by hand and show 2 opens at second 2, the first timer at second 3
        // sees the count 2 and leaves the panel; the second closes it at second 5.
        if (show == interstitial_shows_) game::SetActive(interstitial_, false);
      },
      true);
}

void HostOverlay::Toast(const std::string& text) {
  int show = ++toast_shows_;
  toast_ = text;
  UpdateStrip();
  CallLater(
      kToastSeconds,
      [this, show] {
        // A newer toast owns the text now, and its own timer will clear it.
        if (show != toast_shows_) return;
        toast_.clear();
        UpdateStrip();
      },
      true);
}

void HostOverlay::OnFrame() {
  if (playing_.empty()) return;
  video_elapsed_ += GetEngine().Time().unscaled_delta;
  // Clamped because the last frame usually overshoots; at 2.5 of 5 seconds the bar is at 0.5.
  if (eng::Image* fill = video_fill_.get())
    fill->fill_amount = static_cast<float>(std::min(1.0, video_elapsed_ / kVideoSeconds));
  if (video_elapsed_ < kVideoSeconds) return;
  // Pushed before CloseVideo, which clears the name this answer carries.
  answers_->Push({"Ads", "VideoEndedGood", playing_});
  CloseVideo();
}

// Closed early, the video pays nothing: no answer is sent.
void HostOverlay::CloseVideo() {
  playing_.clear();
  game::SetActive(video_, false);
}

}  // namespace game
