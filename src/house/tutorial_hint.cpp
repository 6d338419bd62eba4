#include "house/tutorial_hint.h"

#include <algorithm>
#include <utility>

#include "engine/render/renderer.h"

namespace {

// A finger pointing down needs this share of the screen's height above the control's top edge; a
// control higher up is pointed at from below.
constexpr float kFingerRoomAbove = 0.1f;

bool Within(eng::GameObject* o, const eng::GameObject* ancestor) {
  for (; o; o = o->Parent())
    if (o == ancestor) return true;
  return false;
}

}  // namespace

void TutorialHint::OnActivate() {
  for (const eng::ObjectRef& o : Reveal)
    if (eng::GameObject* g = o.get()) g->SetActive(true);
  eng::GameObject* target = nullptr;
  Choose(&target);
}

const TutorialHint::Choice* TutorialHint::Choose(eng::GameObject** target) {
  const Choice* chosen = nullptr;
  *target = nullptr;
  for (const Choice& c : Choices) {
    eng::GameObject* found = chosen ? nullptr : GetEngine().Find(c.Target);
    if (found) {
      chosen = &c;
      *target = found;
    }
    if (eng::GameObject* text = c.Text.get()) text->SetActive(found != nullptr);
  }
  return chosen;
}

void TutorialHint::OnDeactivate() {
  if (eng::GameObject* light = Light.get()) light->SetActive(false);
}

eng::GameObject* TutorialHint::Marked() {
  if (eng::GameObject* own = Control.get()) return own->ActiveInHierarchy() ? own : nullptr;
  eng::GameObject* target = nullptr;
  Choose(&target);
  return target;
}

std::string TutorialHint::DropOn() {
  eng::GameObject* target = nullptr;
  const Choice* chosen = Choose(&target);
  return chosen ? chosen->DropOn : std::string();
}

// After the frame's moves, so the hint sits on the control where the next frame draws it: the light on
// the centre of what the last frame drew of it, the fingertip on its top edge, or on its bottom edge for a
// control at the top of the screen (so the finger never hides it, nor leaves the screen), in canvas
// units.
void TutorialHint::OnAfterFrame() {
  eng::GameObject* target = nullptr;
  Choose(&target);
  eng::Vec3 centre, tip;
  bool drawn = false, from_below = false;
  if (target) {
    eng::Renderer& r = GetEngine().Render();
    for (const eng::HitArea& hit : r.Hits()) {
      if (!Within(GetEngine().Resolve(hit.object), target)) continue;
      const eng::Vec2 mid = (hit.poly[0] + hit.poly[1] + hit.poly[2] + hit.poly[3]) * 0.25f;
      float top_px = mid.y, bottom_px = mid.y;
      for (const eng::Vec2& corner : hit.poly) {
        top_px = std::min(top_px, corner.y);
        bottom_px = std::max(bottom_px, corner.y);
      }
      from_below = top_px < r.ViewHeight() * kFingerRoomAbove;
      centre = r.ScreenToCanvas(mid);
      tip = r.ScreenToCanvas({mid.x, from_below ? bottom_px : top_px});
      drawn = true;
      break;
    }
  }
  if (eng::GameObject* finger = Finger.get(); finger && drawn)
    finger->SetLocalEuler({0, 0, from_below ? 0.f : 180.f});
  const std::pair<const eng::ObjectRef*, const eng::Vec3*> parts[] = {
      {&Finger, &tip}, {&Light, &centre}, {&Control, &centre}};
  for (const auto& [part, at] : parts) {
    eng::GameObject* o = part->get();
    if (!o) continue;
    o->SetActive(drawn);
    if (drawn) o->SetPosition(*at);
  }
}
