#include "screens/loading_manager.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/audio/audio_system.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/sound_manager.h"

namespace {
constexpr int kFrameRate = 30;              // frames per second of the whole game
constexpr double kButtonDelay = 3;          // seconds (scaled) before the start button shows
constexpr float kMarkTurnPerSecond = -360;  // degrees about the viewing axis; negative turns clockwise
// What a frame reads of the preload list, in decoded bytes (a picture counts as kPictureCost): about
// 2 ms of reading and decoding on a desktop, so the mark keeps turning.
constexpr size_t kPreloadBytesPerFrame = 256 * 1024;
constexpr size_t kPictureCost = 8 * 1024;

std::vector<std::string> Strings(const nlohmann::json& list) {
  std::vector<std::string> out;
  if (!list.is_array()) return out;
  for (const auto& item : list)
    if (item.is_string()) out.push_back(item);
  std::reverse(out.begin(), out.end());  // taken from the back
  return out;
}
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
  ReadPreloadList();
  StartRoutine(Loading());
}

void LoadingManager::ReadPreloadList() {
  eng::Engine& e = GetEngine();
  std::optional<std::string> text = e.Assets().Read(PreloadList);
  nlohmann::json list = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
  if (!list.is_object()) {
    e.LogLine("Preload list " + PreloadList + " is missing or not a JSON object");
    return;
  }
  pictures_ = Strings(list.value("pictures", nlohmann::json()));
  sounds_ = Strings(list.value("sounds", nlohmann::json()));
}

void LoadingManager::OnFrame() {
  eng::Engine& e = GetEngine();
  size_t spent = 0;
  while (spent < kPreloadBytesPerFrame && !sounds_.empty()) {
    std::shared_ptr<eng::AudioClip> clip = e.Audio().LoadClip(sounds_.back());
    sounds_.pop_back();
    spent += clip ? clip->Data().size_bytes() : 0;  // 16-bit samples, as in the file
  }
  for (; spent < kPreloadBytesPerFrame && !pictures_.empty(); spent += kPictureCost) {
    e.Render().LoadSprite(pictures_.back());
    pictures_.pop_back();
  }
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
