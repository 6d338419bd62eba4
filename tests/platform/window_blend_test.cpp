// The window's accelerated renderer and the headless software one draw the same frame: translucent
// dims, pictures and text blend alike. Needs a display: ctest runs it under Xvfb (WindowBlend), and it
// skips itself without one.
#include <algorithm>
#include <cstdlib>

#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_rect.h"
#include "platform/platform_support.h"

namespace {

class WindowBlend : public test::HeadlessTest {};

TEST_F(WindowBlend, ATranslucentPanelLooksTheSameInTheWindow) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  auto window = plat::Video::OpenWindow(assets, log, "blend check", kWidth, kHeight);
  ASSERT_TRUE(window) << "no window on this display";
  if (window->RendererName() == "software") GTEST_SKIP() << "the display offers no accelerated renderer";
  window->SetSynchronous(true);

  // The preview scene (sprite, shape, text), a dim over its upper part and a translucent picture.
  test::BuildPreviewScene(E(), test::kTestSprite);
  eng::GameObject* canvas = E().CreateObject("DimCanvas");
  canvas->Add<eng::Canvas>()->sorting_order = 50;
  eng::GameObject* dim = E().CreateObject("Dim", canvas);
  dim->Add<eng::UIRect>()->size = {eng::Renderer::kCanvasWidth, eng::Renderer::kCanvasHeight / 2};
  dim->SetLocalPosition({0, eng::Renderer::kCanvasHeight / 4, 0});
  dim->Add<eng::Image>()->color = eng::Color::Hex(0x1B1430, 0.55f);
  eng::GameObject* ghost = E().CreateObject("Ghost", canvas);
  ghost->Add<eng::UIRect>()->size = {500, 500};
  auto* picture = ghost->Add<eng::Image>();
  picture->sprite = E().Render().LoadSprite(test::kTestSprite);
  picture->color = {1, 1, 1, 0.5f};

  plat::Pixels headless = StepAndCapture(2);
  window->Draw(E().LastDrawList());
  plat::Pixels windowed = window->Capture();
  ASSERT_EQ(windowed.width, headless.width);
  ASSERT_EQ(windowed.height, headless.height);
  // Edges differ (the accelerated renderer smooths them); a dim drawn opaque differs over half the view.
  long long total = 0, different = 0;
  for (int y = 0; y < headless.height; ++y)
    for (int x = 0; x < headless.width; ++x) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        const int d = std::abs(headless.At(x, y)[c] - windowed.At(x, y)[c]);
        total += d;
        worst = std::max(worst, d);
      }
      different += worst > 48;
    }
  const double pixels = static_cast<double>(headless.width) * headless.height;
  EXPECT_LT(total / (pixels * 3), 4.0) << "renderer " << window->RendererName();
  EXPECT_LT(different / pixels, 0.03) << "renderer " << window->RendererName();
  // The dim lets the warm background through: neither renderer draws it opaque.
  const uint8_t* under_dim = headless.At(2, 2);
  EXPECT_GT(under_dim[0], 0x1B + 40);
  EXPECT_EQ(windowed.At(2, 2)[0] / 8, under_dim[0] / 8);
}

}  // namespace
