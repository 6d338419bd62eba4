// The mini-game panel over the house: the launcher's tiles and the rotating advertisement of the maker's
// other apps. "MiniGame" in the SaveStore remembers it open, so the house reopens on it after a game.
#include "engine/store/save_store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "house/room_manager.h"
#include "rewards/mini_game_check_task.h"
#include "screens/ui_manager.h"
#include "services/sound_manager.h"

namespace {

constexpr double kOpenDelay = 0.2;    // scaled seconds before the panel shows
constexpr double kHintDoneDelay = 1;  // scaled seconds before the toy box's hint counts as done
}  // namespace

void UIManager::MiniGameED(int i) {
  // The close ends the opening and the advertisement, never itself.
  StopRoutine(mini_game_open_);
  StopRoutine(promo_);
  mini_game_open_ = StartRoutine(MiniGameEDD(i));
}

eng::Routine UIManager::MiniGameEDD(int i) {
  eng::SaveStore& saves = GetEngine().Saves();
  if (i == 1) {
    co_await eng::EndOfFrame{};
    co_await eng::EndOfFrame{};
    MiniGameCheckTask::Check();
    co_await eng::Wait(kOpenDelay);
    OpenPanel(MiniGamePanel, false);
    saves.Save("MiniGame", 1);
    promo_ = StartRoutine(SetImages());
    co_await eng::Wait(kHintDoneDelay);
    if (RoomManager* rooms = RoomManager::instance.get()) rooms->SetTutorialFinish(0);
    co_return;
  }
  saves.Save("MiniGame", 0);
  co_await ClosePanel(MiniGamePanel, true, 0);
}

// Every kPromoSeconds the next app, from a random one; with fewer than two apps it stays.
eng::Routine UIManager::SetImages() {
  const int count = static_cast<int>(OtherGamess.size());
  if (count == 0) co_return;
  countimg = GetEngine().Rng().Range(0, count - 1);
  for (;;) {
    const OtherGames& app = OtherGamess[static_cast<size_t>(countimg)];
    if (eng::Image* img = ImgOther.get()) img->sprite = app.ImgFor;
    if (eng::Text* text = TextOther.get()) text->text = app.TextFor;
    if (count < 2) co_return;
    co_await eng::Wait(kPromoSeconds);
    countimg = (countimg + 1) % count;
  }
}

// A tap on the advertisement: the app shown, at its store address (set in the content, never from outside).
void UIManager::OpenAdvertised() {
  if (countimg < 0 || countimg >= static_cast<int>(OtherGamess.size())) return;
  SoundManager::PlayGlobal(0);
  if (eng::Host* host = GetEngine().GetHost())
    host->OpenLink(OtherGamess[static_cast<size_t>(countimg)].UrlTo);
}
