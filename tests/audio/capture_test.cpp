// The capture ring: positions count from the capture's start, the newest seconds are held.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "engine/audio/capture_clip.h"

namespace {

std::vector<float> Ramp(int from, int n) {
  std::vector<float> v(n);
  std::iota(v.begin(), v.end(), static_cast<float>(from));
  return v;
}

// 1000 Hz for 1 s: a ring of 1000 samples, filled past its end in uneven blocks.
TEST(CaptureClip, HoldsTheNewestSamplesAcrossTheRingsEnd) {
  eng::CaptureClip clip(1000, 1);
  int at = 0;
  for (int block : {300, 900, 7, 2500, 1}) {
    clip.Append(Ramp(at, block));
    at += block;
  }
  EXPECT_EQ(clip.Position(), at);
  EXPECT_EQ(clip.Oldest(), at - 1000);

  std::vector<float> out(1000);
  ASSERT_TRUE(clip.Read(clip.Oldest(), out));
  EXPECT_EQ(out, Ramp(at - 1000, 1000));

  std::vector<float> one(1);
  EXPECT_FALSE(clip.Read(clip.Oldest() - 1, one));  // overwritten
  EXPECT_FALSE(clip.Read(at, one));                 // not captured yet
}

TEST(CaptureClip, NewestPadsWithZerosBeforeTheFirstSample) {
  eng::CaptureClip clip(1000, 1);
  clip.Append(Ramp(1, 3));
  std::vector<float> out(5, -1);
  clip.ReadNewest(out);
  EXPECT_EQ(out, (std::vector<float>{0, 0, 1, 2, 3}));
}

TEST(CaptureClip, RefusesRatesAndLengthsItCannotHold) {
  EXPECT_THROW(eng::CaptureClip(100, 1), std::invalid_argument);
  EXPECT_THROW(eng::CaptureClip(44100, 0.5), std::invalid_argument);
  EXPECT_THROW(eng::CaptureClip(44100, 600), std::invalid_argument);
}

}  // namespace
