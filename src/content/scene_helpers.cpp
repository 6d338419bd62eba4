/*
 * Layout components that work out everything afresh after each frame from the current children or
 * button, so adding, removing or hiding a child needs no notice.
 */
#include "content/scene_helpers.h"

#include "engine/ui/button.h"
#include "services/instance.h"

namespace content {

void CardRow::OnAfterFrame() {
  const auto& cards = Object().Children();
  // Three cards at 300 stand at -300, 0 and 300. Casting before the subtraction keeps an empty row
  // from wrapping round.
  const float first = -spacing * (static_cast<float>(cards.size()) - 1) / 2;
  for (size_t n = 0; n < cards.size(); ++n) {
    eng::GameObject* card = cards[n];
    card->SetLocalPosition({first + spacing * static_cast<float>(n), 0, 0});
    if (card->ChildCount() > 0) card->Child(0)->SetName(prefix + std::to_string(n));
  }
}

void TaskColumn::OnAfterFrame() {
  int shown = 0;
  for (eng::GameObject* entry : Object().Children()) shown += entry->ActiveSelf();
  // Three shown entries at 150 stand at 150, 0 and -150.
  float y = spacing * static_cast<float>(shown - 1) / 2;
  for (eng::GameObject* entry : Object().Children()) {
    if (!entry->ActiveSelf()) continue;
    entry->SetLocalPosition({0, y, 0});
    y -= spacing;
  }
}

void SelectedRing::OnAfterFrame() {
  if (eng::Button* b = button.get()) game::SetActive(ring, !b->interactable);
}

}  // namespace content
