#include "minigames/stickman/sky_scroll.h"

#include <cmath>

void SkyScroll::OnAfterFrame() {
  const eng::GameObject* eye = Camera.get();
  if (!eye) return;
  eng::Vec3 at = Object().LocalPosition();
  at.x = -std::fmod(eye->Position().x * share, tile);
  Object().SetLocalPosition(at);
}
