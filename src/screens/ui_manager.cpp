#include "screens/ui_manager.h"

#include "engine/animation/animator.h"
#include "engine/input/input_router.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "house/room_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "talk/permissions_for_talking.h"

eng::Ref<UIManager> UIManager::instance;

namespace {
eng::StaticReset reset{[] { UIManager::instance = {}; }};

constexpr double kPanelClose = 0.7;  // scaled seconds from "Exit" to hidden

void Play(const eng::ObjectRef& panel, const char* state) {
  eng::GameObject* o = panel.get();
  if (eng::Animator* anim = o ? o->Get<eng::Animator>() : nullptr) anim->Play(state, 0);
}

void FreeHouse() {
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
}

}  // namespace

void UIManager::OnCreate() {
  if (game::Register(instance, this)) game::Register(MenuPort::slot, this);
}

void UIManager::OnActivate() {
  CheckSettings();
  if (GetEngine().Prefs().GetInt("NotFirstLaunch", 0) != 0) StartRoutine(CallStart());
}

// The house's scene going away (a mini-game, a host's scene change) takes its open panel with it: the
// house it comes back to is free, not held by a panel no longer there.
void UIManager::OnDeactivate() {
  PermissionsForTalking::OnTalkingChanged.Disconnect(this);
  PermissionsForTalking::OnTalkingRefused.Disconnect(this);
  if (!instance || instance.get() == this) FreeHouse();  // a copy being removed leaves the live one alone
}

void UIManager::OpenPanel(const eng::ObjectRef& panel, bool sound) {
  game::SetActive(panel, true);
  Play(panel, "Enter");
  EnumControl::CurrectState = EnumControl::What::UI;
  InUI = true;
  if (sound) SoundManager::PlayGlobal(0);
}

eng::Routine UIManager::ClosePanel(eng::ObjectRef panel, bool sound, double settle) {
  if (sound) SoundManager::PlayGlobal(0);
  Play(panel, "Exit");
  co_await eng::Wait(kPanelClose);
  game::SetActive(panel, false);
  if (settle > 0) co_await eng::Wait(settle);
  FreeHouse();
}

// --- start of a visit --------------------------------------------------------------------------------

namespace {
// Nothing opens over the first-run tutorial.
bool TutorialDone(eng::Engine& e) {
  return e.Prefs().GetInt("IsTutorial", 0) == 1;
}
}  // namespace

eng::Routine UIManager::CallStart() {
  if (!TutorialDone(GetEngine())) co_return;
  if (GetEngine().Saves().Load("MiniGame", 0) == 1) {
    MiniGameED(1);
    co_return;
  }
  co_await eng::Wait(0.2);
  CallRate();
}

// Counts house starts; the rating panel itself opens only from its own control.
void UIManager::CallRate() {
  if (EnumControl::CurrectState != EnumControl::What::None || InUI) return;
  eng::Engine& e = GetEngine();
  eng::SaveStore& saves = e.Saves();
  const int32_t count = saves.Load("ratecount", 0);
  if (e.Prefs().GetInt("NotFirstLaunch", 0) == 1 && count > 2 && saves.Load("rate", 0) == 0) {
    saves.Save("ratecount", 0);
    return;
  }
  if (count > 2) return;
  saves.Save("ratecount", count + 1);
  if (Ads::CalledSpecial)
    StartRoutine(WaitDailyy());
  else
    Ads::CalledSpecial = true;  // the first check of a run of the app starts nothing else
}

// --- the back key ------------------------------------------------------------------------------------

// Back closes the exit panel, leaves arrange mode and the wardrobe, and asks for the exit panel only over
// the house at rest: never over another panel, a scene loaded on top (party, map, bathroom) or the video.
void UIManager::OnFrame() {
  if (!GetEngine().Input().KeyPressed(eng::Key::Back)) return;
  eng::GameObject* exit = ExitPanel.get();
  if (exit && exit->ActiveInHierarchy()) {
    eng::Animator* anim = exit->Get<eng::Animator>();
    if (!anim || !anim->IsInState(0, "Exit")) Exit(0);
    return;
  }
  if (InUI || GetEngine().SceneCount() != 1) return;
  if (EnumControl::CurrectState == EnumControl::What::Arrang) {
    if (RoomManager* rooms = RoomManager::instance.get()) rooms->LeaveArrange();
  } else if (EnumControl::CurrectState == EnumControl::What::None) {
    Ads::ShowExitPanel();
  }
}

std::span<const eng::MessageEntry> UIManager::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("SettingsED", &UIManager::SettingsED),
      eng::Message("EDDaily", &UIManager::EDDaily),
      eng::Message("DailyReward", &UIManager::DailyReward),
      eng::Message("EDRate", &UIManager::EDRate),
      eng::Message("Exit", &UIManager::Exit),
      eng::Message("CollectPotion", &UIManager::CollectPotion),
  };
  return entries;
}
