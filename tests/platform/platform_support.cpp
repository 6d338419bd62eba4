/*
 * Renders a known scene without a window and measures the frames that come back. The fixture's
 * set-up puts the sprite's bytes into the assets before it opens the view, so a scene built later
 * can load it by path. Each capture then steps the engine, draws its last draw list and reads the
 * pixels, which the two measuring functions compare with a colour converted to SDL's 8-bit
 * channels.
 */
#include "platform/platform_support.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/shape_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "platform/sdl/sdl_color.h"

namespace test {

// A file that does not open is not reported here: its buffer inserts nothing, so the result is
// empty and the caller has to check.
std::string ReadTestData(const std::string& name) {
  std::ifstream in(std::string(PET_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

plat::PixelRect InkBounds(const plat::Pixels& frame, eng::Color background, int threshold) {
  SDL_Color bg = plat::ToSdlColor(background);
  // An inverted box: the first differing pixel sets all four edges, and x1 still at -1 afterwards
  // means there was none.
  int x0 = frame.width, y0 = frame.height, x1 = -1, y1 = -1;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      const uint8_t* p = frame.At(x, y);
      // The largest of the three colour differences decides; alpha is not compared.
      int diff = std::max({std::abs(p[0] - bg.r), std::abs(p[1] - bg.g), std::abs(p[2] - bg.b)});
      if (diff <= threshold) continue;
      x0 = std::min(x0, x);
      y0 = std::min(y0, y);
      x1 = std::max(x1, x);
      y1 = std::max(y1, y);
    }
  if (x1 < 0) return {};
  // Both edges are inclusive, hence the + 1: ink in columns 10 to 12 is 3 wide.
  return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

bool PixelIs(const plat::Pixels& frame, int x, int y, eng::Color color, int tolerance) {
  SDL_Color c = plat::ToSdlColor(color);
  const uint8_t* p = frame.At(x, y);
  return std::abs(p[0] - c.r) <= tolerance && std::abs(p[1] - c.g) <= tolerance &&
         std::abs(p[2] - c.b) <= tolerance;
}

void BuildPreviewScene(eng::Engine& engine, const std::string& sprite_path) {
  eng::GameObject* camera = engine.CreateObject("Camera");
  auto* cam = camera->Add<eng::Camera>();
  cam->orthographic = true;
  // Half of the visible height: 10 units in all, so a 270 x 480 view is 5.625 wide and the 5-unit
  // shape fits.
  cam->ortho_half_height = 5;
  cam->background = kPreviewBackground;
  camera->SetPosition({0, 0, -10});

  eng::GameObject* sprite = engine.CreateObject("Sprite");
  auto* sr = sprite->Add<eng::SpriteRenderer>();
  sr->sprite = engine.Render().LoadSprite(sprite_path);
  // Keeps the picture's proportions: 120 x 80 becomes 4 by about 2.67. The max keeps a zero width
  // from dividing.
  sr->size = {4, 4 * sr->sprite.size.y / std::max(1.0f, sr->sprite.size.x)};
  sprite->SetPosition({0, 1, 0});
  sprite->SetLocalEuler({0, 0, 8});

  eng::GameObject* shape = engine.CreateObject("Cushion");
  auto* sh = shape->Add<eng::ShapeRenderer>();
  sh->shape = eng::Shape::RoundedRect;
  sh->size = {5, 1.6f};
  sh->corner_radius = 0.5f;
  sh->color = eng::Color::Hex(0xE58F65);
  sh->outline = 0.08f;
  shape->SetPosition({0, -2.2f, 1});

  eng::GameObject* canvas = engine.CreateObject("Canvas");
  canvas->Add<eng::Canvas>();
  eng::GameObject* banner = engine.CreateObject("Banner", canvas);
  banner->Add<eng::UIRect>()->size = {960, 220};
  banner->Add<eng::Image>()->color = eng::Color::Hex(0x5A3A2E, 0.9f);
  banner->SetLocalPosition({0, 760, 0});
  eng::GameObject* title = engine.CreateObject("Title", banner);
  title->Add<eng::UIRect>()->size = {900, 200};
  auto* t = title->Add<eng::Text>();
  t->text = "Hello, pet!";
  t->font_size = 96;
  t->bold = true;
  t->outline = 8;
  t->color = eng::Color::Hex(0xFFF4D6);
  eng::GameObject* line = engine.CreateObject("Line", canvas);
  line->Add<eng::UIRect>()->size = {900, 300};
  line->SetLocalPosition({0, -700, 0});
  auto* l = line->Add<eng::Text>();
  l->text = "Feed me a snack and I will be happy all day long";
  l->font_size = 64;
  l->color = eng::Color::Hex(0x5A3A2E);
}

void HeadlessTest::SetUp() {
  EngineTest::SetUp();
  assets.overrides[kTestSprite] = ReadTestData("golden_sprite.svg");
  // A failed assertion returns from here with no view opened, and the test body does not run.
  ASSERT_FALSE(assets.overrides[kTestSprite].empty()) << "tests/data/golden_sprite.svg is missing";
  video = plat::Video::OpenHeadless(assets, log, kWidth, kHeight);
  ASSERT_TRUE(video);
  video->SetSynchronous(true);
  E().SetViewSize(kWidth, kHeight);
}

void HeadlessTest::TearDown() {
  // The view was opened over the assets and log, so it goes before the base fixture is torn down.
  video.reset();
  EngineTest::TearDown();
}

plat::Pixels HeadlessTest::StepAndCapture(int frames) {
  // Frames stepped before the last are never drawn.
  Step(frames);
  video->Draw(E().LastDrawList());
  return video->Capture();
}

}  // namespace test
