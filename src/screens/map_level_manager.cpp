/*
 * Draws the level map once on its first frame: it clears the marks on every stop, marks those
 * reached, highlights the current one and slides the column to it. Close gives control back to the
 * house and unloads the scene.
 */
#include "screens/map_level_manager.h"

#include <string>

#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "screens/ui_manager.h"
#include "services/enum_control.h"
#include "services/screen_helpers.h"
#include "state/level_manager.h"

namespace {

constexpr float kTop = 2060;     // canvas units: where the column stands at level 1
constexpr float kSpacing = 150;  // canvas units between two stops
constexpr int kCurrentMark = 0, kReachedMark = 1, kNumber = 2;

// An empty stop, or one with too few children for this mark, is skipped.
void ShowMark(const eng::ObjectRef& stop, int mark, bool shown) {
  eng::GameObject* s = stop.get();
  if (s && s->ChildCount() > mark) s->Child(mark)->SetActive(shown);
}

}  // namespace

void MapLevelManager::OnFirstFrame() {
  BlackControl::EDBlack(false, 0);
  for (const eng::ObjectRef& stop : ListOfLevels) {
    ShowMark(stop, kCurrentMark, false);
    ShowMark(stop, kReachedMark, false);
  }
  const int level = LevelManager::Level;
  // At level 3, stops 1 to 3 get the reached mark, then stop 3 swaps it for the current one. A
  // level past the last stop leaves all of them reached and none current.
  for (int i = 0; i < level && i < static_cast<int>(ListOfLevels.size()); ++i)
    ShowMark(ListOfLevels[i], kReachedMark, true);
  if (level >= 1 && level <= static_cast<int>(ListOfLevels.size())) {
    ShowMark(ListOfLevels[level - 1], kReachedMark, false);
    ShowMark(ListOfLevels[level - 1], kCurrentMark, true);
  }
  // Level 5 moves the column to 2060 - 150 * 4 = 1460 in a third of a second; higher levels travel
  // further and take longer.
  if (eng::GameObject* c = Case.get())
    GetEngine()
        .Tweens()
        .Move(c, {0, kTop - kSpacing * (level - 1), 0}, level / 15.0)
        .SetEase(eng::Ease::OutQuad);
}

void MapLevelManager::Close() {
  // InUI must be cleared here, or taps that check it, such as those on the seasonal decoration,
  // would stay ignored.
  EnumControl::CurrectState = EnumControl::What::None;
  UIManager::InUI = false;
  GetEngine().UnloadScene("MapLevel");
}

void MapLevelManager::SetIt() {
  for (size_t i = 0; i < ListOfLevels.size(); ++i) {
    eng::GameObject* stop = ListOfLevels[i].get();
    if (!stop) continue;
    std::string number = std::to_string(i + 1);
    stop->SetName(number);
    if (stop->ChildCount() > kNumber)
      if (auto* text = stop->Child(kNumber)->GetInChildren<eng::Text>(true)) text->text = number;
    ShowMark(ListOfLevels[i], kCurrentMark, false);
    ShowMark(ListOfLevels[i], kReachedMark, false);
  }
}
