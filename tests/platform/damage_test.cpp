// Where a frame must be drawn again: the commands that changed, matched in place or, when some came
// or went, everything between the alike ends.
#include <gtest/gtest.h>

#include "platform/sdl/damage.h"

namespace {

constexpr plat::PixelSize kView{500, 1000};

plat::CommandShapes Shapes(std::initializer_list<std::pair<uint64_t, eng::Rect>> commands) {
  plat::CommandShapes s;
  for (const auto& [hash, bounds] : commands) {
    s.each.push_back(hash);
    s.bounds.push_back(bounds);
  }
  return s;
}

TEST(Damage, ChangedCommandsAtTheirOldAndNewPlacesOnly) {
  const eng::Rect back{0, 0, 500, 1000}, a{10, 10, 20, 20}, b{300, 600, 40, 40}, a_moved{15, 10, 20, 20};
  const plat::CommandShapes last = Shapes({{1, back}, {2, a}, {3, b}});
  std::vector<plat::PixelRect> out;

  ASSERT_TRUE(plat::DamageBetween(last, last, 1, kView, false, out));
  EXPECT_TRUE(out.empty());

  ASSERT_TRUE(plat::DamageBetween(last, Shapes({{1, back}, {4, a_moved}, {3, b}}), 1, kView, false, out));
  ASSERT_EQ(out.size(), 1u);  // both places touch: one rectangle, with the margin
  EXPECT_EQ(out[0], (plat::PixelRect{8, 8, 29, 24}));

  // One more command before b: b is alike at the end and stays out.
  const eng::Rect c{100, 100, 10, 10};
  ASSERT_TRUE(plat::DamageBetween(last, Shapes({{1, back}, {2, a}, {5, c}, {3, b}}), 1, kView, false, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (plat::PixelRect{98, 98, 14, 14}));

  // A picture that must not be cut takes the rectangle over all of it; the background below the
  // first command counted (the cache) does not.
  const plat::CommandShapes over_b = Shapes({{1, back}, {2, a}, {3, b}, {6, {310, 610, 5, 5}}});
  const plat::CommandShapes over_b_moved = Shapes({{1, back}, {2, a}, {3, b}, {7, {312, 610, 5, 5}}});
  ASSERT_TRUE(plat::DamageBetween(over_b, over_b_moved, 1, kView, true, out));
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], (plat::PixelRect{298, 598, 44, 44}));

  // Everything changed: drawn whole.
  EXPECT_FALSE(plat::DamageBetween(last, Shapes({{9, back}, {2, a}, {3, b}}), 0, kView, false, out));
}

}  // namespace
