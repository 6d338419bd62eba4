/*
 * Watches the health of both stores and shows one strip of text at the first problem. Create
 * builds the canvas, the strip and its label, hidden, and keeps them across scene loads. From then
 * on OnFrame asks Health each frame; the first bad answer goes through Text to the label, the
 * strip appears, and a delayed call hides it. told_ then ends the polling for the life of the
 * component.
 */
#include "state/save_warning.h"

#include "engine/store/pref_store.h"
#include "engine/store/save_store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "localization/text_manager.h"

namespace {

constexpr float kScreenH = 1920;
constexpr eng::Vec2 kStripSize{1000, 190};

}  // namespace

SaveWarning* SaveWarning::Create(eng::Engine& engine) {
  eng::GameObject* root = engine.CreateObject("SaveWarningCanvas");
  engine.KeepAcrossLoads(root);
  root->Add<eng::Canvas>()->sorting_order = kSortingOrder;
  SaveWarning* warning = root->Add<SaveWarning>();

  eng::GameObject* strip = engine.CreateObject("SaveWarningStrip", root);
  strip->Add<eng::UIRect>()->size = kStripSize;
  // With a screen height of 1920 this gives y = 960 - 260 = 700.
  strip->SetLocalPosition({0, kScreenH / 2 - 260, 0});
  strip->Add<eng::Image>()->color = eng::Color::Hex(0x5a2a2a, 0.94f);
  eng::GameObject* label = engine.CreateObject("SaveWarning", strip);
  label->Add<eng::UIRect>()->size = {kStripSize.x - 60, kStripSize.y - 20};
  eng::Text* text = label->Add<eng::Text>();
  text->font_size = 44;
  text->color = eng::Color::Hex(0xfff6e8);
  // Only the strip is switched off; the component sits on the root, so OnFrame does not depend on
  // the strip being shown.
  strip->SetActive(false);
  warning->strip_ = strip;
  warning->text_ = text;
  return warning;
}

eng::StoreHealth SaveWarning::Health(eng::Engine& engine) {
  return eng::Worse(engine.Saves().Health(), engine.Prefs().Health());
}

std::string SaveWarning::Text(const eng::StoreHealth& health) {
  // Tested before the trouble: a failed read at the start wins over whatever cause is also
  // reported.
  if (!health.read_at_start)
    return TextManager::GetText("Your saved game could not be read. Please restart the game.");
  switch (health.trouble) {
    case eng::SaveTrouble::kDiskFull:
      return TextManager::GetText("Progress cannot be saved right now: the device is full.");
    case eng::SaveTrouble::kNoAccess:
      return TextManager::GetText("Progress cannot be saved right now: the game's folder cannot be written.");
    case eng::SaveTrouble::kNewerGame:
      return TextManager::GetText(
          "Progress cannot be saved right now: the save is from a newer version of the game.");
    case eng::SaveTrouble::kInUse:
      return TextManager::GetText("Progress cannot be saved right now: another program is using the save.");
    // With no named cause the general device message below is used.
    case eng::SaveTrouble::kNone:
    case eng::SaveTrouble::kDiskError:
      break;
  }
  return TextManager::GetText("Progress cannot be saved right now: the device reported an error.");
}

void SaveWarning::OnFrame() {
  if (told_) return;
  eng::StoreHealth health = Health(GetEngine());
  if (health.saving == eng::Saving::kOk && health.read_at_start) return;
  told_ = true;
  if (eng::Text* text = text_.get()) text->text = Text(health);
  if (eng::GameObject* strip = strip_.get()) strip->SetActive(true);
  CallLater(
      kShowSeconds,
      [this] {
        if (eng::GameObject* shown = strip_.get()) shown->SetActive(false);
      },
      true);
}
