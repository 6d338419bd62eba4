// The sound device: opening with each kind of driver, running silent without one, the queue's
// water marks, and a recording that holds everything queued.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/audio_system.h"
#include "platform/sdl/audio_out.h"
#include "support/engine_fixture.h"

namespace {

using plat::AudioMode;
using plat::AudioOut;

TEST(FramesToQueue, KeepsTheQueueBetweenTheWaterMarks) {
  struct Case {
    int due, queued, expected;
  };
  const int low = 1920, high = 7200;  // 40 ms and 150 ms at 48 kHz
  const Case cases[] = {
      {1600, 4000, 1600},  // between the marks: what is due
      {1600, 0, 1920},     // ran dry: up to the low mark at once
      {0, 1000, 920},      // a frame that took no time still refills to the low mark
      {1600, 6000, 1200},  // near the top: only up to the high mark
      {1600, 9000, 0},     // over it: nothing this frame
      {16000, 0, 7200},    // a long stall renders no more than the queue holds
  };
  for (const Case& c : cases)
    EXPECT_EQ(plat::FramesToQueue(c.due, c.queued, low, high), c.expected) << c.due << " due, " << c.queued;
}

// Opens the device with SDL_AUDIODRIVER set to `driver` for the test (the rest of the test run keeps
// CTest's dummy driver).
class Audio : public test::EngineTest {
 protected:
  std::unique_ptr<AudioOut> OpenWith(const char* driver) {
    const char* old = std::getenv("SDL_AUDIODRIVER");
    std::string saved = old ? old : "";
    setenv("SDL_AUDIODRIVER", driver, 1);
    std::unique_ptr<AudioOut> out = AudioOut::Open(E().Audio(), log);
    if (old)
      setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
    else
      unsetenv("SDL_AUDIODRIVER");
    return out;
  }
};

TEST_F(Audio, DummyDriverOpensAndOnlyRenders) {
  std::unique_ptr<AudioOut> out = OpenWith("dummy");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Mode(), AudioMode::RenderOnly);
  for (int i = 0; i < 60; ++i) out->Pump(1.0 / 30);
  out->Drain(1);  // nothing queued: returns at once
  EXPECT_TRUE(log.lines.empty());
}

TEST_F(Audio, WithoutAUsableDriverRunsSilent) {
  std::unique_ptr<AudioOut> out = OpenWith("no_such_driver");
  ASSERT_TRUE(out);
  EXPECT_EQ(out->Mode(), AudioMode::Silent);
  for (int i = 0; i < 10; ++i) out->Pump(1.0 / 30);
  out->Drain(1);
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_NE(log.lines[0].find("silent"), std::string::npos);
}

TEST_F(Audio, DiskDriverRecordsEverythingQueued) {
  test::TempDir dir;
  std::string file = dir.file("sound.raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::unique_ptr<AudioOut> out = OpenWith("disk");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_EQ(out->Mode(), AudioMode::Record);
  // A headless run: a third of a second of game frames, far faster than it plays.
  for (int i = 0; i < 10; ++i) out->Pump(1.0 / 30);
  out->Drain(10);
  const double queued_bytes = E().Audio().SampleRate() / 3.0 * 2 * sizeof(float);
  double written = static_cast<double>(std::filesystem::file_size(file));
  EXPECT_GE(written, queued_bytes);
  EXPECT_LT(written, queued_bytes * 2);       // a little silence at the ends at most
  EXPECT_EQ(out->Mode(), AudioMode::Silent);  // drained: the device is closed
}

TEST_F(Audio, PausedTheDeviceOwesNothingForTheTimeAway) {
  test::TempDir dir;
  std::string file = dir.file("sound.raw");
  setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
  std::unique_ptr<AudioOut> out = OpenWith("disk");
  unsetenv("SDL_DISKAUDIOFILE");
  ASSERT_EQ(out->Mode(), AudioMode::Record);
  for (int i = 0; i < 5; ++i) out->Pump(1.0 / 30);
  out->SetPaused(true);
  out->Pump(3600);  // an hour away, if anything still pumped
  out->SetPaused(false);
  EXPECT_FALSE(out->Paused());
  for (int i = 0; i < 5; ++i) out->Pump(1.0 / 30);
  out->Drain(10);
  const double played_bytes = E().Audio().SampleRate() / 3.0 * 2 * sizeof(float);
  double written = static_cast<double>(std::filesystem::file_size(file));
  EXPECT_GE(written, played_bytes);
  EXPECT_LT(written, played_bytes * 2);
}

}  // namespace
