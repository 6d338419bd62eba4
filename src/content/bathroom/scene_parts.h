// What the bathroom's scene builders share: their canvases' orders, pictures in the world at a given
// size, small animations, and the layout component of the soap icons.
#pragma once

#include <memory>
#include <string>

#include "engine/engine.h"
#include "engine/render/sprite_renderer.h"
#include "widgets/motion.h"

namespace content::bathroom {

void BuildBath(eng::Engine& e);
void BuildToilet(eng::Engine& e);
void BuildTeeth(eng::Engine& e);

// Canvas orders: the scene's controls over the house's HUD (10) and under its top bar (20), which keeps
// showing the coins; panels and overlays over the top bar, under the level-up (30) and the fade (100).
inline constexpr int kControlsOrder = 12;
inline constexpr int kPanelsOrder = 22;
inline constexpr int kOverlayOrder = 21;

// A picture from art/ drawn `size` world units wide (its height in proportion), centred on `at` (local
// units of `parent`), pivoted at `pivot` (0..1 over the picture, (0, 0) bottom-left).
eng::SpriteRenderer* WorldPicture(eng::Engine& e, const std::string& name, eng::GameObject* parent,
                                  const std::string& art, eng::Vec3 at, float width, int order,
                                  eng::Vec2 pivot = {0.5f, 0.5f});

// A machine of two still-or-moving states for panels and overlays: "Enter" fades the object's
// CanvasGroup in, "Exit" out.
std::shared_ptr<const eng::AnimatorController> FadeInOut(float in_seconds, float out_seconds);

// Lays its active children out in a centred row, `spacing` canvas units apart: the soap icons, of which
// three show at a time.
class ShownRow : public eng::Component {
 public:
  float spacing = 260;  // canvas units between two centres; default 260

  void OnAfterFrame() override;
};

}  // namespace content::bathroom
