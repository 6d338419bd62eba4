// The 9:16 view in windows of any shape, and window points mapped to 0..1 over it.
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "platform/sdl/letterbox.h"

namespace {

using plat::LetterboxRect;
using plat::PixelRect;
using plat::PixelSize;
using plat::WindowToView;

TEST(Letterbox, CentresTheLargestNineBySixteenView) {
  struct Case {
    PixelSize window;
    PixelRect view;
  };
  const Case cases[] = {
      {{540, 960}, {0, 0, 540, 960}},       // exact
      {{1080, 1920}, {0, 0, 1080, 1920}},   // high-DPI pixels of the same window
      {{1000, 960}, {230, 0, 540, 960}},    // wide: bars left and right
      {{540, 1200}, {0, 120, 540, 960}},    // tall: bars above and below
      {{1920, 1080}, {656, 0, 608, 1080}},  // landscape monitor
      {{0, 0}, {0, 0, 1, 1}},               // minimised: never an empty view
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height);
    EXPECT_EQ(LetterboxRect(c.window), c.view);
  }
}

TEST(Letterbox, MapsWindowPointsOverTheViewAndClampsTheBars) {
  const PixelSize wide{1000, 960};  // view from x 230 to 770
  struct Case {
    eng::Vec2 point, expected;
  };
  const Case cases[] = {
      {{230, 0}, {0, 0}},           {{770, 960}, {1, 1}},   {{500, 480}, {0.5f, 0.5f}},
      {{365, 240}, {0.25f, 0.25f}}, {{10, 480}, {0, 0.5f}},  // on the left bar
      {{990, -20}, {1, 0}},                                  // right bar, above the window
  };
  for (const Case& c : cases) {
    eng::Vec2 v = WindowToView(c.point, wide);
    EXPECT_NEAR(v.x, c.expected.x, 1e-3) << c.point.x << ", " << c.point.y;
    EXPECT_NEAR(v.y, c.expected.y, 1e-3) << c.point.x << ", " << c.point.y;
  }
}

TEST(Letterbox, TheBannerStripTakesTheBarsOrShrinksTheViewButNeverCoversIt) {
  using plat::BannerPlace;
  using plat::BannerRect;
  using plat::ViewRect;
  struct Case {
    PixelSize window;
    BannerPlace banner;
    PixelRect strip, view;
  };
  const Case cases[] = {
      {{540, 960}, BannerPlace::None, {}, {0, 0, 540, 960}},
      {{540, 960}, BannerPlace::Top, {0, 0, 540, 50}, {14, 50, 512, 910}},      // smaller, below the strip
      {{540, 960}, BannerPlace::Bottom, {0, 910, 540, 50}, {14, 0, 512, 910}},  // above it
      {{540, 1200}, BannerPlace::Top, {0, 0, 540, 63}, {0, 151, 540, 960}},     // in the bar, full size
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height << " " << int(c.banner));
    EXPECT_EQ(BannerRect(c.window, c.banner), c.strip);
    EXPECT_EQ(ViewRect(c.window, c.banner), c.view);
  }
  // A click lands where the view is drawn: its top left, below the strip.
  eng::Vec2 v = WindowToView({14, 50}, {540, 960}, BannerPlace::Top);
  EXPECT_NEAR(v.x, 0, 1e-3);
  EXPECT_NEAR(v.y, 0, 1e-3);
}

TEST(Letterbox, TheBarsAndTheViewCoverTheWindowOnce) {
  using plat::BannerPlace;
  const struct {
    PixelSize window;
    BannerPlace banner;
    size_t bars;
  } cases[] = {
      {{540, 960}, BannerPlace::None, 0},
      {{900, 960}, BannerPlace::None, 2},   // left and right
      {{540, 1200}, BannerPlace::None, 2},  // above and below
      {{540, 960}, BannerPlace::Top, 3},    // the band under the strip, and beside the narrower view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.window.width << " x " << c.window.height << " " << int(c.banner));
    const PixelRect view = plat::ViewRect(c.window, c.banner);
    std::vector<PixelRect> pieces = plat::BarRects(c.window, view);
    EXPECT_EQ(pieces.size(), c.bars);
    pieces.push_back(view);
    std::vector<int> covered(static_cast<size_t>(c.window.width) * c.window.height, 0);
    for (const PixelRect& r : pieces)
      for (int y = r.y; y < r.y + r.height; ++y)
        for (int x = r.x; x < r.x + r.width; ++x) ++covered[static_cast<size_t>(y) * c.window.width + x];
    EXPECT_EQ(std::count(covered.begin(), covered.end(), 1), static_cast<long>(covered.size()));
  }
}

}  // namespace
