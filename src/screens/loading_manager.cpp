#include "screens/loading_manager.h"

#include "engine/tween/tween.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/sound_manager.h"

namespace {
constexpr int kFrameRate = 30;              // frames per second of the whole game
constexpr double kButtonDelay = 3;          // seconds (scaled) before the start button shows
constexpr float kMarkTurnPerSecond = -360;  // degrees about the viewing axis; negative turns clockwise
}  // namespace

void LoadingManager::OnCreate() {
  GetEngine().SetTargetFrameRate(kFrameRate);
}

void LoadingManager::OnFirstFrame() {
  if (eng::GameObject* mark = CircleLoading.get())
    GetEngine()
        .Tweens()
        .Rotate(mark, {0, 0, 1}, kMarkTurnPerSecond, 1)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1);
  game::SetActive(ButtonClick, false);
  StartRoutine(Loading());
}

eng::Routine LoadingManager::Loading() {
  pending_ = GetEngine().LoadScene("Main", eng::LoadMode::Replace);
  pending_->allow_activation = false;
  co_await eng::Wait(kButtonDelay);
  game::SetActive(CircleLoading, false);
  game::SetActive(ButtonClick, true);
}

void LoadingManager::ClickButton() {
  SoundManager::PlayGlobal(0, 0, 1);
  // The house replaces this scene once it has loaded; a tap before that only lets it through.
  if (pending_) pending_->allow_activation = true;
  game::SetActive(ButtonClick, false);
  Ads::ShowStartInterstital();
  Ads::ShowBanner("UP");
}
