/*
 * Runs one showing of a video as a small state machine: Closed, Opening, Playing, Closing and back
 * to Closed. EDPanel starts each change and the routines carry it out over real-time waits,
 * checking the phase again where a close may have come in between. During a showing the house is
 * held through EnumControl::CurrectState and UIManager::InUI, and both mixer groups are silenced;
 * each way out must undo all of that. A clip that doesn't loop is closed by a watcher when its
 * length has passed, and its end leads on to the tutorial or the first birthday.
 */
#include "screens/video_control.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/mixer_group.h"
#include "engine/input/input_router.h"
#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "engine/video/video_player.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

eng::Ref<VideoControl> VideoControl::instance;

namespace {

eng::StaticReset reset{[] { VideoControl::instance = {}; }};

constexpr double kOpenDelay = 0.3;    // real seconds before the panel shows
constexpr double kExitLength = 0.7;   // real seconds of the panel's "Exit" before it hides
constexpr double kSettleDelay = 0.1;  // real seconds after hiding before the house takes touches
constexpr float kFingerGrow = 15;     // pointer scale per second while pressed
constexpr float kFingerShrink = 20;   // pointer scale per second once released

void SetVolume(eng::MixerGroup* group, float db) {
  if (group) group->SetFloat("Volume", db);
}

}  // namespace

void VideoControl::OnCreate() {
  game::Register(instance, this);
}

// The result is false only when the clip can't be prepared. An open request during the closing
// also returns true but starts nothing, since the phase leaves Closing only when Close has
// finished.
bool VideoControl::EDPanel(int i) {
  if (i != 0) {
    if (phase_ != Phase::Closed) return true;
    eng::VideoPlayer* video = Video.get();
    if (video) video->clip = Default;
    // Preparing comes before the phase changes and before anything is silenced or held, so a bad
    // clip never shows the panel.
    if (!video || !video->Prepare()) {
      Failed();
      return false;
    }
    phase_ = Phase::Opening;
    StartRoutine(EDPanell());
    return true;
  }
  if (phase_ == Phase::Closed || phase_ == Phase::Closing) return true;
  phase_ = Phase::Closing;
  StartRoutine(Close());
  return true;
}

eng::Routine VideoControl::EDPanell() {
  SetVolume(SoundMixer, eng::MixerGroup::kSilentDb);
  SetVolume(FxMixer, eng::MixerGroup::kSilentDb);
  // The screen state holds the house through the opening delay already; InUI follows only when the
  // panel is shown.
  EnumControl::CurrectState = EnumControl::What::UI;
  co_await eng::WaitRealtime(kOpenDelay);
  // A close takes 0.8 s in all, longer than this 0.3 s wait, so the phase can't have gone round to
  // a new Opening by now.
  if (phase_ != Phase::Opening) co_return;  // closed while it waited
  if (eng::Animator* panel = VideoPanel.get()) {
    panel->Object().SetActive(true);
    panel->Play("Enter");
  }
  UIManager::InUI = true;
  SoundManager::PlayGlobal(0, 0, 1);
  beginning = static_cast<float>(GetEngine().Time().time);
  eng::VideoPlayer* video = Video.get();
  // The panel is already visible here, so a failed start hides it directly, without the "Exit"
  // animation.
  if (!video || !video->Play()) {
    if (eng::Animator* panel = VideoPanel.get()) panel->Object().SetActive(false);
    Failed();
    co_return;
  }
  phase_ = Phase::Playing;
  if (!video->isLooping) watch_ = StartRoutine(waitmethod());
}

// Measures the showing in scaled game time from beginning, unlike the panel's own waits, which use
// real time. A length of 0 closes at once.
eng::Routine VideoControl::waitmethod() {
  const eng::VideoPlayer* video = Video.get();
  const double length = video ? video->Length() : 0;
  while (GetEngine().Time().time - beginning < length) co_await eng::NextFrame{};
  // Cleared before closing, so that Close doesn't try to stop a routine that is already ending.
  watch_ = 0;
  EDPanel(0);
}

eng::Routine VideoControl::Close() {
  SoundManager::PlayGlobal(0, 0, 1);
  EnumControl::CurrectState = EnumControl::What::UI;
  eng::Animator* panel = VideoPanel.get();
  if (panel) panel->Play("Exit");
  co_await eng::WaitRealtime(kExitLength);
  // The reference is read again because the panel may have gone during the wait.
  if ((panel = VideoPanel.get())) panel->Object().SetActive(false);
  eng::VideoPlayer* video = Video.get();
  if (video) video->Stop();
  co_await eng::WaitRealtime(kSettleDelay);
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
  RestoreMixers();
  phase_ = Phase::Closed;
  if (video && !video->isLooping) {
    // After an early close the watcher may still be counting; left running, it could close a later
    // showing.
    if (watch_) StopRoutine(std::exchange(watch_, 0));
    AfterOneShot();
  }
}

// Only groups whose switch is on return to 0 dB; a sound the player turned off stays silent.
void VideoControl::RestoreMixers() {
  if (UIManager::IsSound) SetVolume(SoundMixer, 0);
  if (UIManager::IsFx) SetVolume(FxMixer, 0);
}

// Put this way round so that the tutorial is offered on every showing that ends a first run (a quit in
// the tutorial wipes the preferences and the intro plays again), while the birthday comes once: after
// the tutorial it comes with the level-up that its end brings.
void VideoControl::AfterOneShot() {
  // On a first run both flags are 0: the tutorial starts and "FirstTimeBirthday" is still saved as
  // 1, so later showings skip the birthday. With both flags at 1, nothing follows the video.
  eng::Engine& e = GetEngine();
  const bool first_birthday = e.Saves().Load("FirstTimeBirthday", 0) == 0;
  if (game::TutorialFlag() == 0) {
    if (ValueManager* meters = ValueManager::instance.get()) meters->CreateTutorial();
  } else if (first_birthday) {
    if (RoomManager* rooms = RoomManager::instance.get()) rooms->EnterBirthday();
  }
  if (first_birthday) e.Saves().Save("FirstTimeBirthday", 1);
}

// Doesn't go through Close, so it resets the phase, the house and the mixers itself. A missing
// player counts as a one-shot, so the first run goes on even without a video.
void VideoControl::Failed() {
  GetEngine().LogLine("Can't play video");
  phase_ = Phase::Closed;
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
  RestoreMixers();
  if (!Video || !Video->isLooping) AfterOneShot();
}

void VideoControl::OnFrame() {
  eng::GameObject* finger = Finger.get();
  if (!ShowFinger || !finger) return;
  const eng::InputRouter& input = GetEngine().Input();
  if (input.PressedThisFrame()) IsClicked = true;
  if (input.ReleasedThisFrame()) IsClicked = false;
  const float dt = static_cast<float>(GetEngine().Time().delta);
  const float target = IsClicked ? 1.f : 0.f;
  const float rate = IsClicked ? kFingerGrow : kFingerShrink;
  eng::Vec3 scale = finger->LocalScale();
  // Moves one step and stops at the target. With a frame of 0.02 s, growing adds 0.3 each time: 0,
  // 0.3, 0.6, 0.9, then 1 rather than 1.2.
  auto toward = [&](float v) {
    return v < target ? std::min(target, v + rate * dt) : std::max(target, v - rate * dt);
  };
  finger->SetLocalScale({toward(scale.x), toward(scale.y), toward(scale.z)});
  // The position follows only while pressed, so after release the pointer shrinks where it was
  // last held.
  if (IsClicked) {
    eng::Vec3 at = GetEngine().Render().ScreenToCanvas(input.PositionPixels());
    finger->SetPosition(at);
  }
}
