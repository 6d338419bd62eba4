// What the platform's tests share: a headless view over a running engine, the test's own picture
// laid over the assets, a scene like the game's, and measurements on captured frames.
#pragma once

#include <memory>
#include <string>

#include "engine/render/draw_list.h"
#include "platform/sdl/pixels.h"
#include "platform/sdl/video.h"
#include "support/engine_fixture.h"

namespace test {

// tests/data/golden_sprite.svg, as the assets see it.
inline constexpr const char* kTestSprite = "test/golden_sprite.svg";

// The bytes of tests/data/<name>; empty when it is missing.
std::string ReadTestData(const std::string& name);

// The pixels that differ from `background` by more than `threshold` in some channel: their
// bounding box, or an empty rectangle when there are none.
plat::PixelRect InkBounds(const plat::Pixels& frame, eng::Color background, int threshold = 60);

// Whether the pixel at (x, y) is within `tolerance` of `color` in every channel.
bool PixelIs(const plat::Pixels& frame, int x, int y, eng::Color color, int tolerance = 24);

// An orthographic camera over a warm background, the sprite at `sprite_path` (turned a little),
// a rounded shape, and a canvas with a dark banner image, a bold outlined title and a wrapped
// line of text.
void BuildPreviewScene(eng::Engine& engine, const std::string& sprite_path);
inline constexpr eng::Color kPreviewBackground{0.95f, 0.91f, 0.83f, 1};

// A running engine drawn headless at `kWidth` x `kHeight`, every picture loaded at once, the test
// sprite in the assets.
class HeadlessTest : public EngineTest {
 protected:
  static constexpr int kWidth = 270, kHeight = 480;
  void SetUp() override;
  void TearDown() override;
  // Steps the engine and draws its last frame.
  plat::Pixels StepAndCapture(int frames = 1);
  std::unique_ptr<plat::Video> video;
};

}  // namespace test
