// The golden screenshot: a scene with a sprite, a shape and text drawn headless in software at
// 270 x 480, compared with tests/data/golden_scene.png.
//
// When the reference is missing the test writes it there and fails: look at the picture, and if
// it is right, run the test again (it then passes) and commit the PNG. When a deliberate change
// alters the picture, delete tests/data/golden_scene.png, run the test, look at the new one.
// On a mismatch the frame drawn is saved as golden_scene.actual.png in the working folder.
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "platform/platform_support.h"

namespace {

constexpr double kMaxMeanDifference = 1.0;  // per channel, 0..255, over every pixel
constexpr int kPixelDifference = 48;        // a pixel counts as different past this in a channel
constexpr double kMaxDifferentFraction = 0.005;

struct Difference {
  double mean = 0;                // mean absolute difference per channel
  double different_fraction = 0;  // pixels with some channel past kPixelDifference
};

Difference Compare(const plat::Pixels& a, const plat::Pixels& b) {
  Difference d;
  long long total = 0, different = 0;
  for (int y = 0; y < a.height; ++y)
    for (int x = 0; x < a.width; ++x) {
      int worst = 0;
      for (int c = 0; c < 3; ++c) {
        int diff = std::abs(a.At(x, y)[c] - b.At(x, y)[c]);
        total += diff;
        worst = std::max(worst, diff);
      }
      different += worst > kPixelDifference;
    }
  double pixels = static_cast<double>(a.width) * a.height;
  d.mean = total / (pixels * 3);
  d.different_fraction = different / pixels;
  return d;
}

class Golden : public test::HeadlessTest {};

TEST_F(Golden, SceneMatchesTheReference) {
  test::BuildPreviewScene(E(), test::kTestSprite);
  plat::Pixels frame = StepAndCapture(2);
  ASSERT_EQ(frame.width, kWidth);
  ASSERT_EQ(frame.height, kHeight);

  const std::string reference_path = std::string(PET_TEST_DATA_DIR) + "/golden_scene.png";
  std::optional<plat::Pixels> reference = plat::LoadPng(reference_path);
  if (!reference) {
    ASSERT_TRUE(plat::SavePng(frame, reference_path));
    FAIL() << "No reference yet: wrote " << reference_path
           << ". Look at it; if it is right, run the test again and commit it.";
  }
  ASSERT_EQ(reference->width, frame.width);
  ASSERT_EQ(reference->height, frame.height);
  Difference d = Compare(frame, *reference);
  std::printf(
      "golden scene: mean difference %.3f per channel (at most %.3f), %.4f%% of pixels differ (at most "
      "%.4f%%)\n",
      d.mean, kMaxMeanDifference, d.different_fraction * 100, kMaxDifferentFraction * 100);
  bool same = d.mean <= kMaxMeanDifference && d.different_fraction <= kMaxDifferentFraction;
  if (!same) {
    std::string actual = (std::filesystem::current_path() / "golden_scene.actual.png").string();
    plat::SavePng(frame, actual);
    ADD_FAILURE() << "The frame differs from " << reference_path << "; it was saved as " << actual
                  << ". If the change is meant, delete the reference and run the test again.";
  }
}

}  // namespace
