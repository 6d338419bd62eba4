/*
 * Re-seats children by their current index, so removing one moves later ones up a slot.
 */
#include "content/kitchen/plate_row.h"

namespace content {

void PlateRow::OnAfterFrame() {
  const std::vector<eng::GameObject*>& children = Object().Children();
  // The shorter list ends the loop: two children leave a third slot unused.
  for (size_t k = 0; k < children.size() && k < Slots.size(); ++k)
    if (children[k]->LocalPosition() != Slots[k]) children[k]->SetLocalPosition(Slots[k]);
}

}  // namespace content
