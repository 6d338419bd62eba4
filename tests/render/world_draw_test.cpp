// What a player sees of a game world: lines, solids and text drawn headless in software at 270 x 480
// and read back as pixels, and the window's renderer drawing the same picture.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/solid_renderer.h"
#include "engine/render/world_text.h"
#include "platform/sdl/video.h"
#include "support/engine_fixture.h"

namespace {

using eng::Color;
using eng::Vec3;

constexpr int kW = 270, kH = 480;
constexpr Color kSky = Color::Hex(0xBFE3F2);
constexpr Color kRed = Color::Hex(0xE0503C);
constexpr Color kBlue = Color::Hex(0x3C64E0);
constexpr Color kInk = Color::Hex(0x40281E);

struct Box2i {
  int x0 = 0, y0 = 0, x1 = -1, y1 = -1;  // inclusive; empty when x1 < x0
  bool Empty() const { return x1 < x0; }
};

class WorldDraw : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    video = plat::Video::OpenHeadless(assets, log, kW, kH);
    ASSERT_TRUE(video);
    video->SetSynchronous(true);
    E().SetViewSize(kW, kH);
  }
  void TearDown() override {
    video.reset();
    EngineTest::TearDown();
  }

  // With PET_WORLD_DRAW_PNG set to a folder, every frame captured is saved there to be looked at.
  plat::Pixels Capture(plat::Video& on) {
    Step(1);
    on.Draw(E().LastDrawList());
    plat::Pixels frame = on.Capture();
    if (const char* folder = std::getenv("PET_WORLD_DRAW_PNG")) {
      const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
      plat::SavePng(frame, std::string(folder) + "/" + info->name() + "_" + std::to_string(captured_++) +
                               (on.IsHeadless() ? "" : "_window") + ".png");
    }
    return frame;
  }
  plat::Pixels Capture() { return Capture(*video); }

  // Orthographic, 48 pixels a unit, world (0, 0) at pixel (135, 240).
  eng::Camera* Ortho() {
    auto* cam = E().CreateObject("Camera")->Add<eng::Camera>();
    cam->orthographic = true;
    cam->ortho_half_height = 5;
    cam->background = kSky;
    cam->Object().SetPosition({0, 0, -10});
    return cam;
  }
  eng::Camera* Perspective(Vec3 position, Vec3 euler = {}) {
    auto* cam = E().CreateObject("Camera")->Add<eng::Camera>();
    cam->background = kSky;
    cam->Object().SetPosition(position);
    cam->Object().SetLocalEuler(euler);
    return cam;
  }
  eng::LineRenderer* Line(std::vector<Vec3> points, float width) {
    auto* line = E().CreateObject("Line")->Add<eng::LineRenderer>();
    line->points = std::move(points);
    line->width = width;
    line->color = kInk;
    return line;
  }
  eng::SolidRenderer* Solid(eng::Solid kind, Vec3 at, Color color) {
    auto* solid = E().CreateObject("Solid")->Add<eng::SolidRenderer>();
    solid->solid = kind;
    solid->size = {2, 2, 2};
    solid->color = color;
    solid->Object().SetPosition(at);
    return solid;
  }

  static const uint8_t* At(const plat::Pixels& f, eng::Vec2 p) {
    return f.At(static_cast<int>(p.x), static_cast<int>(p.y));
  }
  static bool Is(const plat::Pixels& f, eng::Vec2 p, Color c, int tolerance = 30) {
    const uint8_t* px = At(f, p);
    const float rgb[3] = {c.r, c.g, c.b};
    for (int i = 0; i < 3; ++i)
      if (std::abs(px[i] - static_cast<int>(rgb[i] * 255 + 0.5f)) > tolerance) return false;
    return true;
  }
  static int Brightness(const plat::Pixels& f, eng::Vec2 p) {
    const uint8_t* px = At(f, p);
    return px[0] + px[1] + px[2];
  }
  static Box2i Ink(const plat::Pixels& f) {
    Box2i b{f.width, f.height, -1, -1};
    for (int y = 0; y < f.height; ++y)
      for (int x = 0; x < f.width; ++x) {
        if (Is(f, {float(x), float(y)}, kSky, 40)) continue;
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
      }
    return b;
  }
  // The hue of a shaded face: its colour's channels in the same order of strength.
  static bool ShadeOf(const plat::Pixels& f, eng::Vec2 p, Color c) {
    const uint8_t* px = At(f, p);
    return (px[0] > px[2]) == (c.r > c.b) && !Is(f, p, kSky);
  }
  eng::Vec2 Screen(Vec3 world) { return eng::Camera::Main()->WorldToScreen(world).xy(); }

  std::unique_ptr<plat::Video> video;
  int captured_ = 0;
};

struct LineCase {
  const char* name;
  std::vector<Vec3> points;
  Box2i expected;  // within 2 pixels on each side
};

TEST_F(WorldDraw, LinesCoverTheirWidthAndTurnWithoutSpikes) {
  // Width 0.5: 24 pixels across. A right angle is mitred square; a hairpin is cut off at the turn.
  const LineCase cases[] = {
      {"straight", {{-2, 0, 0}, {2, 0, 0}}, {39, 228, 231, 252}},
      {"right angle", {{-2, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {39, 144, 147, 252}},
      {"hairpin", {{-2, 0, 0}, {2, 0, 0}, {-2, 0.2f, 0}}, {39, 218, 231, 252}},
  };
  Ortho();
  eng::LineRenderer* line = Line({}, 0.5f);
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.name);
    line->points = c.points;
    plat::Pixels frame = Capture();
    Box2i ink = Ink(frame);
    EXPECT_NEAR(ink.x0, c.expected.x0, 2);
    EXPECT_NEAR(ink.y0, c.expected.y0, 2);
    EXPECT_NEAR(ink.x1, c.expected.x1, 2);
    EXPECT_NEAR(ink.y1, c.expected.y1, 2);
    EXPECT_TRUE(Is(frame, {135, 240}, kInk));
  }
}

TEST_F(WorldDraw, ARopeRunningBehindTheCameraIsCutAtTheLens) {
  // A rope on the floor from ahead of the camera to behind it: only the part in front shows, in
  // the lower half; projecting the rest would throw it mirrored across the upper half.
  Perspective({0, 0, 0});
  Line({{0, -1, 6}, {0, -1, -6}}, 0.1f)->world_space = true;
  plat::Pixels frame = Capture();
  Box2i ink = Ink(frame);
  ASSERT_FALSE(ink.Empty());
  EXPECT_GT(ink.y0, kH / 2);
  EXPECT_EQ(ink.y1, kH - 1);
  EXPECT_TRUE(Is(frame, {135, kH - 2}, kInk));
}

TEST_F(WorldDraw, EachSolidFillsItsPlaceWithItsColourAndAnOutline) {
  Perspective({0, 0, -10});
  struct Case {
    eng::Solid kind;
    bool hole;  // the centre shows the sky
    int width;  // pixels across, outline included
  };
  // 2 units across, the near face 9 units away (the ring's widest circle 10): 92 (83) pixels and
  // an outline of about 5 on each side.
  for (Case c : {Case{eng::Solid::Box, false, 102}, Case{eng::Solid::Cylinder, false, 102},
                 Case{eng::Solid::Platform, false, 102}, Case{eng::Solid::Ring, true, 93}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    eng::SolidRenderer* solid = Solid(c.kind, {0, 0, 0}, kRed);
    solid->outline = 0.12f;
    solid->outline_color = kInk;
    solid->tube = 0.5f;
    solid->Object().SetLocalEuler({-90, 0, 0});  // the axis towards the camera: a disc, a hole
    plat::Pixels frame = Capture();
    Box2i ink = Ink(frame);
    EXPECT_NEAR((ink.x0 + ink.x1) / 2, 135, 2);
    EXPECT_NEAR((ink.y0 + ink.y1) / 2, 240, 2);
    EXPECT_NEAR(ink.x1 - ink.x0, c.width, 3);
    EXPECT_EQ(Is(frame, {135, 240}, kSky), c.hole);
    EXPECT_TRUE(ShadeOf(frame, {135 + 38, 240}, kRed)) << "no colour inside the edge";
    EXPECT_TRUE(Is(frame, {float(ink.x1 - 1), 240}, kInk)) << "no outline at the edge";
    E().Remove(&solid->Object());
  }
}

TEST_F(WorldDraw, ATopLitByTheSunIsBrighterThanTheSide) {
  Perspective({0, 6, -10}, {30, 0, 0});
  Solid(eng::Solid::Box, {0, 0, 0}, kRed);
  plat::Pixels frame = Capture();
  eng::Vec2 top = Screen({0, 1, 0}), front = Screen({0, 0, -1});
  ASSERT_LT(top.y, front.y);
  EXPECT_TRUE(ShadeOf(frame, top, kRed));
  EXPECT_TRUE(ShadeOf(frame, front, kRed));
  EXPECT_GT(Brightness(frame, top), Brightness(frame, front) + 30);
}

TEST_F(WorldDraw, TheNearerSolidCoversTheFartherUnlessOrderedAbove) {
  struct Case {
    const char* name;
    bool near_first;     // created first
    int far_sort_order;  // above the near one when higher
    Color overlap;
  };
  const Case cases[] = {
      {"near created first", true, 0, kRed},
      {"far created first", false, 0, kRed},
      {"far ordered above", true, 1, kBlue},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    Start();
    E().SetViewSize(kW, kH);
    Perspective({0, 0, -10});
    if (c.near_first) Solid(eng::Solid::Box, {-0.6f, 0, 0}, kRed);
    eng::SolidRenderer* far = Solid(eng::Solid::Box, {0.6f, 0, 3}, kBlue);
    if (!c.near_first) Solid(eng::Solid::Box, {-0.6f, 0, 0}, kRed);
    far->sorting_order = c.far_sort_order;
    plat::Pixels frame = Capture();
    eng::Vec2 overlap = Screen({0.2f, 0, -1});  // on the near box's front, over the far box
    EXPECT_TRUE(ShadeOf(frame, overlap, c.overlap));
    EXPECT_TRUE(ShadeOf(frame, Screen({-1.2f, 0, -1}), kRed));
    EXPECT_TRUE(ShadeOf(frame, Screen({1.4f, 0.5f, 2}), kBlue));
  }
}

TEST_F(WorldDraw, TextStandsWhereItsObjectIsAndIsListed) {
  Ortho();
  auto* label = E().CreateObject("Clock")->Add<eng::WorldText>();
  label->text = "0:59";
  label->font_size = 1;
  label->box = {4, 1.4f};
  label->color = Color::Hex(0xFFFFFF);
  label->outline_color = kInk;
  label->Object().SetPosition({1, 2, 0});
  label->Object().SetLocalEuler({0, 180, 0});  // turned away: still square to the camera
  plat::Pixels frame = Capture();
  Box2i ink = Ink(frame);
  ASSERT_FALSE(ink.Empty());
  // World (1, 2): pixel (183, 144); a line of 48-pixel digits.
  EXPECT_NEAR((ink.x0 + ink.x1) / 2, 183, 4);
  EXPECT_NEAR((ink.y0 + ink.y1) / 2, 144, 4);
  EXPECT_GT(ink.x1 - ink.x0, 60);
  EXPECT_LT(ink.y1 - ink.y0, 60);
  ASSERT_EQ(E().Render().Texts().size(), 1u);
  EXPECT_EQ(E().Render().Texts()[0].text, "0:59");
}

TEST_F(WorldDraw, TheWindowDrawsWhatTheHeadlessViewDraws) {
  std::unique_ptr<plat::Video> window = plat::Video::OpenWindow(assets, log, "world", kW, kH);
  if (!window) GTEST_SKIP() << "no window can be opened here";
  window->SetSynchronous(true);
  plat::PixelSize view = window->ViewSize();
  E().SetViewSize(view.width, view.height);
  Perspective({0, 3, -10}, {15, 0, 0});
  Solid(eng::Solid::Platform, {-1.5f, -1, 2}, Color::Hex(0x8BC34A))->size = {3, 0.6f, 2};
  Solid(eng::Solid::Ring, {1.2f, 0.5f, 0}, Color::Hex(0xFFB300))->tube = 0.4f;
  Solid(eng::Solid::Cylinder, {0, -1, -2}, kBlue)->size = {1, 1.5f, 1};
  Line({{-3, 2, 0}, {-1, 3, 0}, {1, 2, 0}, {3, 3, 0}}, 0.15f);
  plat::Pixels in_window = Capture(*window);
  video = plat::Video::OpenHeadless(assets, log, view.width, view.height);
  video->SetSynchronous(true);
  plat::Pixels headless = Capture(*video);
  ASSERT_EQ(in_window.width, headless.width);
  ASSERT_EQ(in_window.height, headless.height);
  // The two rasterise edges by their own rules, so a pixel on an edge may differ; one that differs
  // with all four neighbours is inside a shape that one of them drew otherwise.
  auto differs = [&](int x, int y) {
    for (int c = 0; c < 3; ++c)
      if (std::abs(in_window.At(x, y)[c] - headless.At(x, y)[c]) > 48) return true;
    return false;
  };
  long long total = 0;
  int inside = 0;
  for (int y = 0; y < headless.height; ++y)
    for (int x = 0; x < headless.width; ++x) {
      for (int c = 0; c < 3; ++c) total += std::abs(in_window.At(x, y)[c] - headless.At(x, y)[c]);
      if (x > 0 && y > 0 && x + 1 < headless.width && y + 1 < headless.height && differs(x, y) &&
          differs(x - 1, y) && differs(x + 1, y) && differs(x, y - 1) && differs(x, y + 1))
        ++inside;
    }
  EXPECT_LT(total / (double(headless.width) * headless.height * 3), 2.0);
  EXPECT_LE(inside, 10);
}

}  // namespace
