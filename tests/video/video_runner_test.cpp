// The tutorial video in the headless runner: its screenshot depends on the frame's time alone.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// A new player's intro, then a screenshot `seconds` into the video.
std::string ShotAt(const test::TempDir& dir, double seconds) {
  const std::string shot = dir.file("video.png");
  const std::string script =
      "wait 3.5\ntap-object StartButton\nwait 1\ntap-object IntroBox\nwait 4.5\nwait " +
      std::to_string(seconds) + "\nscreenshot " + shot + "\n";
  test::GameRun run = test::RunGame(dir.file("data"), script, 1780315200);
  EXPECT_EQ(run.exit_code, 0) << run.err;
  return ReadFile(shot);
}

TEST(VideoRunner, TwoRunsShowTheSameVideoFrameAtTheSameTime) {
  test::TempDir a, b, c;
  const std::string first = ShotAt(a, 6);
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, ShotAt(b, 6));
  EXPECT_NE(first, ShotAt(c, 12));  // the video moved on
}

}  // namespace
