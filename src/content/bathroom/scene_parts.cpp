/*
 * Makes sprites scaled to a wanted world width, a fade controller with one clip each way, and a
 * row that re-centres whichever children are active.
 */
#include "content/bathroom/scene_parts.h"

#include <vector>

#include "engine/render/renderer.h"

namespace content::bathroom {

eng::SpriteRenderer* WorldPicture(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                                  const std::string& art, eng::Vec3 at, float width, int order,
                                  eng::Vec2 pivot) {
  eng::GameObject* o = e.CreateObject(name, parent);
  o->SetLocalPosition(at);
  auto* r = o->Add<eng::SpriteRenderer>();
  r->sprite = e.Render().LoadSprite("art/" + art);
  // A sprite 300 wide drawn 2 units wide gets 150 pixels per unit; one without width keeps the
  // component's own scale.
  if (r->sprite.size.x > 0) r->pixels_per_unit = r->sprite.size.x / width;
  r->pivot = pivot;
  r->sorting_order = order;
  return r;
}

std::shared_ptr<const eng::AnimatorController> FadeInOut(float in_seconds, float out_seconds) {
  using P = eng::AnimatedProperty;
  return MakeMachine(
      "FadeInOut",
      {{"Enter", MakeClip("Enter", in_seconds, false, {{"", P::GroupAlpha, {{0, 0}, {in_seconds, 1}}}})},
       {"Exit", MakeClip("Exit", out_seconds, false, {{"", P::GroupAlpha, {{0, 1}, {out_seconds, 0}}}})}});
}

void ShownRow::OnAfterFrame() {
  std::vector<eng::GameObject*> shown;
  for (eng::GameObject* child : Object().Children())
    if (child->ActiveSelf()) shown.push_back(child);
  // Half the span lies left of centre: three children 260 apart sit at -260, 0 and 260, a single
  // one at 0. Casting before subtracting keeps an empty row from wrapping the unsigned size.
  const float first = -spacing * (static_cast<float>(shown.size()) - 1) / 2;
  for (size_t n = 0; n < shown.size(); ++n)
    shown[n]->SetLocalPosition({first + spacing * static_cast<float>(n), 0, 0});
}

}  // namespace content::bathroom
