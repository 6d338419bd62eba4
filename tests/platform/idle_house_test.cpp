// What a frame of the idle house costs in the window (SDL's dummy driver): the quads drawn, the
// pixels filled and the render-target switches, each within its budget, every frame for three
// seconds of breathing and blinking.
#include <algorithm>

#include "content/scene_fixture.h"
#include "engine/render/frame_stats.h"
#include "platform/sdl/video.h"

namespace {

constexpr int kWidth = 540, kHeight = 960;
// Budgets at 540 x 960. Today a frame draws 66 quads over 2.86 screens (the clear, the room's
// layers, the pet, the HUD): a little room above that, so a regression shows.
constexpr int kQuadBudget = 72;
constexpr int64_t kPixelBudget = 3 * kWidth * kHeight;
constexpr int kTargetSwitchBudget = 2;  // into the frame texture and back to the window

class IdleHouse : public scene_test::SceneTest {};

TEST_F(IdleHouse, EachFrameKeepsToItsBudgets) {
  auto video = plat::Video::OpenWindow(assets, log, "house", kWidth, kHeight);
  ASSERT_TRUE(video);
  E().SetViewSize(video->ViewSize().width, video->ViewSize().height);
  StartHouse();
  eng::FrameCounts worst;
  int worst_switches = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Step();
    eng::FrameCounts counts = eng::CountFrame(E().LastDrawList());
    worst.quads = std::max(worst.quads, counts.quads);
    worst.pixels_filled = std::max(worst.pixels_filled, counts.pixels_filled);
    if (video->DrawIfChanged(E().LastDrawList()))
      worst_switches = std::max(worst_switches, video->TargetSwitches());
  }
  EXPECT_LE(worst.quads, kQuadBudget);
  EXPECT_LE(worst.pixels_filled, kPixelBudget);
  EXPECT_LE(worst_switches, kTargetSwitchBudget);
}

}  // namespace
