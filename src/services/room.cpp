/*
 * Hides or shows room objects through their handles, skipping missing objects and positions past a
 * list's end.
 */
#include "services/room.h"

#include "services/instance.h"

void Tutoriall::DisableAll() {
  for (const eng::ObjectRef& o : Tutorials) game::SetActive(o, false);
}

namespace game {

void SetEntryActive(const std::vector<eng::ObjectRef>& list, size_t n, bool shown) {
  if (n < list.size()) SetActive(list[n], shown);
}

}  // namespace game
