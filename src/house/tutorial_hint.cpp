#include "house/tutorial_hint.h"

#include "engine/render/renderer.h"

namespace {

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

// After the frame's moves, so the finger sits on the control where the next frame draws it: the centre
// of what the last frame drew of it, in canvas units.
void TutorialHint::OnAfterFrame() {
  eng::GameObject* target = nullptr;
  Choose(&target);
  const bool found = target != nullptr;
  eng::Vec3 at;
  bool drawn = false;
  if (found) {
    eng::Renderer& r = GetEngine().Render();
    for (const eng::HitArea& hit : r.Hits()) {
      if (!Within(GetEngine().Resolve(hit.object), target)) continue;
      const eng::Vec2 centre = (hit.poly[0] + hit.poly[1] + hit.poly[2] + hit.poly[3]) * 0.25f;
      at = r.ScreenToCanvas(centre);
      drawn = true;
      break;
    }
  }
  for (const eng::ObjectRef& part : {Finger, Light, Control}) {
    eng::GameObject* o = part.get();
    if (!o) continue;
    o->SetActive(drawn);
    if (drawn) o->SetPosition(at);
  }
}
