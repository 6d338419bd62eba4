// The video player on the FFmpeg decoder, over a clip of three solid seconds: red, green, blue.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/audio/audio_source.h"
#include "engine/video/video_player.h"
#include "support/engine_fixture.h"

namespace {

// Plays a short clip through the engine and checks the picture, the clock, the end callback and
// the sound track. The fixture serves the clip's bytes from an asset override and counts calls to
// `on_end`; a test then calls Play(), steps time forward and looks at the player. Most pictures
// are judged by the colour of their centre pixel, which tells which second of the clip is showing.
const char* kClip = "video/colours.mp4";

// Binary mode keeps the bytes unchanged. A file that can't be opened gives an empty string, not an
// error here.
std::string ReadTestFile(const std::string& name) {
  std::ifstream in(std::string(PET_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

enum class Hue { Red, Green, Blue, Other };

// The wide thresholds leave room for colour shifts from lossy compression. An empty image counts
// as Other, so it fails a hue check instead of being indexed.
Hue CentreHue(const eng::PixelImage& image) {
  if (image.Empty()) return Hue::Other;
  // Four bytes per pixel, rows without padding: at 64 x 112 the centre is row 56, column 32, so
  // (56 * 64 + 32) * 4 = 14464.
  const size_t at = (static_cast<size_t>(image.height / 2) * image.width + image.width / 2) * 4;
  const int r = image.rgba[at], g = image.rgba[at + 1], b = image.rgba[at + 2];
  if (r > 200 && g < 60 && b < 60) return Hue::Red;
  if (g > 200 && r < 60 && b < 60) return Hue::Green;
  if (b > 200 && r < 60 && g < 60) return Hue::Blue;
  return Hue::Other;
}

class VideoPlayerTest : public test::EngineTest {
 protected:
  void SetUp() override {
    assets.overrides[kClip] = ReadTestFile("video/colours.mp4");
    EngineTest::SetUp();
    player = E().CreateObject("Video")->Add<eng::VideoPlayer>();
    player->clip = kClip;
    player->on_end = [this] { ++ends; };
    Step();
  }
  eng::VideoPlayer* player = nullptr;
  int ends = 0;
};

TEST_F(VideoPlayerTest, PlaysEachSecondsColourAndEndsOnce) {
  ASSERT_TRUE(player->Play());
  EXPECT_NEAR(player->Length(), 3.0, 0.05);
  EXPECT_EQ(player->Frame().width, 64);
  EXPECT_EQ(player->Frame().height, 112);
  const struct {
    // Seconds since Play(). Past the first row they fall mid-colour, so a small timing error can't
    // change the expected hue.
    double at;
    Hue hue;
  } table[] = {{0.0, Hue::Red}, {0.5, Hue::Red}, {1.5, Hue::Green}, {2.5, Hue::Blue}};
  double now = 0;
  for (const auto& row : table) {
    // The table holds absolute times, so only the difference is stepped: 0, 0.5, 1 and 1 seconds.
    StepSeconds(row.at - now);
    now = row.at;
    EXPECT_EQ(CentreHue(player->Frame()), row.hue) << "at " << row.at << " s";
    EXPECT_TRUE(player->IsPlaying());
  }
  // From 2.5 to 3.5 s, past the end; the clock must stop at the clip's length.
  StepSeconds(1);
  EXPECT_FALSE(player->IsPlaying());
  EXPECT_TRUE(player->ReachedEnd());
  EXPECT_EQ(ends, 1);
  EXPECT_NEAR(player->Time(), player->Length(), 1e-9);
  EXPECT_EQ(CentreHue(player->Frame()), Hue::Blue);  // the last picture stays
  // A new Play after the end starts over.
  ASSERT_TRUE(player->Play());
  StepSeconds(0.2);
  EXPECT_EQ(CentreHue(player->Frame()), Hue::Red);
}

TEST_F(VideoPlayerTest, PauseHoldsThePictureAndPlayGoesOn) {
  ASSERT_TRUE(player->Play());
  StepSeconds(1.5);
  player->Pause();
  const double held = player->Time();
  // Without the pause this would reach 3.5 s and fire `on_end`.
  StepSeconds(2);
  EXPECT_DOUBLE_EQ(player->Time(), held);
  EXPECT_EQ(CentreHue(player->Frame()), Hue::Green);
  EXPECT_EQ(ends, 0);
  ASSERT_TRUE(player->Play());
  // 1.5 s held plus 1 s gives 2.5 s, which is blue.
  StepSeconds(1);
  EXPECT_EQ(CentreHue(player->Frame()), Hue::Blue);
}

TEST_F(VideoPlayerTest, ALoopingVideoStartsOverAndKeepsPlaying) {
  player->isLooping = true;
  ASSERT_TRUE(player->Play());
  StepSeconds(3.5);
  EXPECT_TRUE(player->IsPlaying());
  EXPECT_FALSE(player->ReachedEnd());
  // The callback fires on the wrap at 3 s too, though ReachedEnd() stays false.
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(CentreHue(player->Frame()), Hue::Red);
  EXPECT_LT(player->Time(), 1.0);
}

TEST_F(VideoPlayerTest, ItsSoundIsTheClipsTrack) {
  ASSERT_TRUE(player->Play());
  auto* sound = player->Object().Get<eng::AudioSource>();
  // Stops the test here, since the lines below dereference both pointers.
  ASSERT_TRUE(sound && sound->clip);
  EXPECT_NEAR(sound->clip->Length(), 3.0, 0.1);
  StepSeconds(1);
  EXPECT_TRUE(sound->IsPlaying());
  EXPECT_NEAR(sound->Time(), player->Time(), 0.05);
  player->Pause();
  Step();
  EXPECT_FALSE(sound->IsPlaying());
}

TEST_F(VideoPlayerTest, BadFilesFailCleanly) {
  const std::string good = assets.overrides[kClip];
  const struct {
    const char* name;
    std::optional<std::string> bytes;  // none: the file is missing
    const char* says;
  } table[] = {
      {"missing", std::nullopt, "missing"},
      {"cut in half", good.substr(0, good.size() / 2), "cut short"},
      {"last bytes lost", good.substr(0, good.size() - 100), "cut short"},
      {"only its header", good.substr(0, 600), "cut short"},
      {"not a video", std::string("msgid \"Hello\"\nmsgstr \"Hallo\"\n"), "not a video"},
      {"empty", std::string(), "not a video"},
  };
  for (const auto& row : table) {
    SCOPED_TRACE(row.name);
    const std::string path = std::string("video/") + row.name + ".mp4";
    if (row.bytes) assets.overrides[path] = *row.bytes;
    player->clip = path;
    // Several rows expect the same words, so an earlier row's message must not satisfy this one.
    log.lines.clear();
    EXPECT_FALSE(player->Play());
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(player->IsPrepared());
    EXPECT_TRUE(log.Contains(row.says)) << (log.lines.empty() ? "no log line" : log.lines.back());
    // A failed Play() must not report an end later either.
    StepSeconds(0.5);
    EXPECT_EQ(ends, 0);
  }
  // The player is not spoiled for a good clip after them.
  player->clip = kClip;
  EXPECT_TRUE(player->Play());
}

TEST_F(VideoPlayerTest, TwoRunsShowTheSameFrameAtTheSameTime) {
  // Each run makes its own player in the same engine, so the second starts at a later engine time.
  auto run = [this](double seconds) {
    auto* p = E().CreateObject("Run")->Add<eng::VideoPlayer>();
    p->clip = kClip;
    Step();
    EXPECT_TRUE(p->Play());
    StepSeconds(seconds);
    return p->Frame().rgba;
  };
  const auto first = run(1.2);
  // Two empty frames would compare equal and prove nothing.
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, run(1.2));
  EXPECT_NE(first, run(0.3));
}

}  // namespace
