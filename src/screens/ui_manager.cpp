#include "screens/ui_manager.h"

#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "game/instance.h"

eng::Ref<UIManager> UIManager::instance;
bool UIManager::InUI = false;
bool UIManager::IsSound = true;
bool UIManager::IsFx = true;
bool UIManager::IsNotif = true;

namespace {
eng::StaticReset reset{[] {
  UIManager::instance = {};
  UIManager::InUI = false;
  UIManager::IsSound = UIManager::IsFx = UIManager::IsNotif = true;
}};
}  // namespace

void UIManager::OnCreate() {
  game::Register(instance, this);
}

// The switches mirror their stored keys from every start of the house on; their icons and the mixers
// come with the settings panel.
void UIManager::OnActivate() {
  eng::SaveStore& saves = GetEngine().Saves();
  IsSound = saves.Load("IsSound", 1) == 1;
  IsFx = saves.Load("IsFx", 1) == 1;
  IsNotif = saves.Load("IsNotif", 1) == 1;
}

// The daily reward comes with the daily reward panel: nothing to check yet.
void UIManager::WaitDaily() {}

// The sleep potion's button comes with the potion panel: nothing to show yet.
void UIManager::CheckPotionButton() {}

// The potion's effect comes with the potion panel: nothing to make yet.
void UIManager::CreateParticlePotion() {}

// The exit dialog comes with the exit panel: nothing to show yet.
void UIManager::Exit(int) {}
