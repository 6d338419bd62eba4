// The headless runner driving the real game: the automation contract and what a player sees across
// runs of the app on one data folder.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>

#include "support/engine_fixture.h"
#include "support/run_game.h"

namespace {

using nlohmann::json;
using test::RunGame;

// Runs the game with a script and a fixed clock, then judges it by exit code, error text and the
// JSON lines it printed. Tests about restarts call RunGame twice on one TempDir, so the saves in
// that folder are the only thing the second run inherits, and its clock is kClock plus the time
// spent away. The seed test is different: it starts the binary itself over pipes and reads the log
// while the game is still running.
constexpr long long kClock = 1780315200;  // 2026-06-01T12:00:00Z

// The i-th printed line, parsed. An index past the end fails the test but yields an empty object,
// so the test goes on to its other checks and run.err is shown with the failure.
json Dump(const test::GameRun& run, size_t i) {
  EXPECT_LT(i, run.lines.size()) << run.err;
  return i < run.lines.size() ? json::parse(run.lines[i]) : json::object();
}

// A host call is recorded as an array with the method's name first. The match is on the exact
// name, whatever the arguments.
bool Called(const json& dump, const std::string& method) {
  for (const auto& call : dump["host_calls"])
    if (call[0] == method) return true;
  return false;
}

TEST(Runner, TheSameScriptSeedAndClockGiveTheSameDumps) {
  std::string script = test::FirstStart() +
                       "dump\ntap-object KitchenButton\nwait 1\ndump\ntap 0.5 0.4\nstep 20\ndump\nui\nquit\n";
  // Two folders, because a second run on the first one's saves would start from a different state
  // and could not print the same dumps.
  test::TempDir a, b;
  auto first = RunGame(a.path().string(), script, kClock, {"--seed", "7"});
  auto second = RunGame(b.path().string(), script, kClock, {"--seed", "7"});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  // Three dumps and the ui listing print one line each. The count guards the comparison below,
  // which two equally short outputs would also pass.
  ASSERT_EQ(first.lines.size(), 4u);
  EXPECT_EQ(first.out, second.out);
}

TEST(Runner, AnUnknownSceneNameSentByMessageLeavesTheGameRunning) {
  test::TempDir dir;
  auto run = RunGame(
      dir.path().string(),
      test::FirstStart() +
          "dump\nsend Rooms GoToMiniGame NoSuchGame\nsend Rooms GoToScene Nowhere\nwait 1\ndump\nquit\n",
      kClock);
  // Exit code 0 means the script got as far as its quit: a refused script line ends the run with 2
  // instead.
  ASSERT_EQ(run.exit_code, 0) << run.err;
  json before = Dump(run, 0), after = Dump(run, 1);
  EXPECT_EQ(after["scenes"], json::array({"Main"}));
  EXPECT_EQ(after["ui"], before["ui"]);
  EXPECT_FALSE(Called(after, "FlurryCall2"));
  EXPECT_NE(run.err.find("No scene named 'NoSuchGame'"), std::string::npos) << run.err;
}

// The line a launch in the window logs its seed with, read from its stderr; the window is then closed.
std::string WindowSeedLine(const std::vector<std::string>& extra) {
  test::TempDir dir;
  int in[2], out[2], err[2];
  // Close-on-exec keeps the pipe ends from leaking into the started program under their own
  // numbers. A stray write end there would hold a pipe open.
  if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) return "no pipes";
  std::vector<std::string> args = {PET_GAME_BINARY, "--data-dir", dir.path().string()};
  args.insert(args.end(), extra.begin(), extra.end());
  const pid_t pid = test::SpawnGame(args, in[0], out[1], err[1]);
  // The parent drops its copies of the child's ends. While it still held err[1], a read from
  // err[0] could not report the end of the stream after the child exits.
  for (int fd : {in[0], out[1], err[1]}) close(fd);
  std::string text, line;
  pollfd p{err[0], POLLIN, 0};
  // The ten seconds limit each wait for more output, not the whole loop. A timeout, a closed
  // stream or a read error leaves line empty, which the callers' checks then reject.
  while (line.empty() && poll(&p, 1, 10000) > 0) {
    char buffer[256];
    const ssize_t n = read(err[0], buffer, sizeof buffer);
    if (n <= 0) break;
    // A read may stop in the middle of a line, so the pieces are gathered and searched again from
    // the start.
    text.append(buffer, static_cast<size_t>(n));
    const size_t at = text.find("Seed ");
    // With no "Seed " found yet, end is npos too and the loop reads on. After "Seed 4" there is
    // still no newline, so it waits; "Seed 42\n" gives "Seed 42" without the newline.
    const size_t end = at == std::string::npos ? at : text.find('\n', at);
    if (end != std::string::npos) line = text.substr(at, end - at);
  }
  // The window has no script to end it, so it is killed, then reaped before dir goes out of scope,
  // so that no running game is still using the folder.
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
  // in[1] stays open until here, so the game does not meet the end of its input while its log is
  // being read.
  for (int fd : {in[1], out[0], err[0]}) close(fd);
  return line;
}

TEST(Window, EachLaunchDrawsFromItsOwnSeedUnlessOneIsGiven) {
  const std::string first = WindowSeedLine({}), second = WindowSeedLine({});
  // Without this check an empty or failed first result would differ from a good second one and
  // pass the comparison below.
  ASSERT_EQ(first.rfind("Seed ", 0), 0u) << first;
  EXPECT_NE(first, second);
  for (int launch = 0; launch < 2; ++launch) EXPECT_EQ(WindowSeedLine({"--seed", "42"}), "Seed 42");
}

TEST(Runner, ABadLineStopsTheRunWithItsNumber) {
  test::TempDir dir;
  auto bad = RunGame(dir.path().string(), "step 2\n# fine\njump 3\ndump\n", kClock);
  EXPECT_EQ(bad.exit_code, 2);
  EXPECT_NE(bad.err.find("line 3: unknown command 'jump'"), std::string::npos) << bad.err;
  EXPECT_TRUE(bad.out.empty());  // nothing after the bad line ran
  auto missing = RunGame(dir.path().string(), "step 2\ntap-object NoSuchButton\n", kClock);
  EXPECT_EQ(missing.exit_code, 2);
  EXPECT_NE(missing.err.find("line 2: no active object named 'NoSuchButton'"), std::string::npos)
      << missing.err;
}

// Inputs that would run for ever, grow without end or throw the clock out of range: each one is refused
// with exit code 2 (with its line number for a script line) and runs nothing.
TEST(Runner, RefusesInputsBeyondItsLimits) {
  struct Bad {
    const char* name;
    std::vector<std::string> args;
    std::string script;
    std::string error;
  };
  // 65537 bytes, one more than the longest line accepted.
  const std::string long_line(64 * 1024 + 1, 'a');
  // 253402300800 is the first second of the year 10000, one past the last clock accepted. The two
  // moves cross the limits from inside: 10 - 11 falls below 0, and 253402300000 + 800 lands
  // exactly on that first refused second.
  const Bad kBad[] = {
      {"clock in floating point", {"--clock", "1e3"}, "dump\n", "--clock needs whole seconds"},
      {"clock with trailing letters", {"--clock", "123abc"}, "dump\n", "--clock needs whole seconds"},
      {"clock overflowing", {"--clock", "99999999999999999999"}, "dump\n", "--clock needs whole seconds"},
      {"clock before 1970", {"--clock", "-5"}, "dump\n", "--clock needs whole seconds"},
      {"clock after year 9999", {"--clock", "253402300800"}, "dump\n", "--clock needs whole seconds"},
      {"seed in floating point", {"--seed", "1e3"}, "dump\n", "--seed needs a whole number"},
      {"script that is a folder", {"--script", "/tmp"}, "", "cannot read the script"},
      {"script of endless zeros", {"--script", "/dev/zero"}, "", "line 1: longer than 65536 bytes"},
      {"line too long", {}, "step 1\n" + long_line + "\ndump\n", "line 2: longer than 65536 bytes"},
      {"clock moved before 1970",
       {"--clock", "10"},
       "step 1\nclock -11\ndump\n",
       "line 2: the clock would leave"},
      {"clock moved past 9999",
       {"--clock", "253402300000"},
       "clock +800\ndump\n",
       "line 1: the clock would leave"},
  };
  test::TempDir dir;
  for (const Bad& bad : kBad) {
    auto run = RunGame(dir.path().string(), bad.script, kClock, bad.args);
    EXPECT_EQ(run.exit_code, 2) << bad.name;
    EXPECT_NE(run.err.find(bad.error), std::string::npos) << bad.name << ": " << run.err;
    // Where a script has a dump, it follows the bad input, so any output would mean that the run
    // carried on.
    EXPECT_TRUE(run.out.empty()) << bad.name;
  }
}

TEST(Runner, AFirstStartShowsTheIntroOnTopAndNoBannerUntilItEnds) {
  test::TempDir dir;
  auto run =
      RunGame(dir.path().string(),
              "wait 3.5\ntap-object StartButton\nwait 1\ndump\ntap-object IntroBox\nwait 6\ndump\n", kClock);
  ASSERT_EQ(run.exit_code, 0) << run.err;
  json intro = Dump(run, 0), house = Dump(run, 1);
  EXPECT_EQ(intro["scenes"], json::array({"Main", "Intro"}));
  EXPECT_EQ(intro["wallet"], json({{"coins", 50}, {"diamonds", 10}, {"stars", 10}}));
  EXPECT_EQ(intro["needs"], json::array({50.0, 50.0, 50.0, 50.0}));
  EXPECT_FALSE(Called(intro, "ShowBanner"));
  EXPECT_EQ(house["scenes"], json::array({"Main"}));
  EXPECT_EQ(house["pet"]["pose"], 0);

  // The intro's end is kept, also by an app killed right after it: the next start goes straight to the
  // house, where the step tutorial begins again.
  auto again = RunGame(dir.path().string(), test::Restart() + "dump\nquit\n", kClock + 60);
  EXPECT_EQ(Dump(again, 0)["scenes"], json::array({"Main"}));
  EXPECT_EQ(Dump(again, 0)["tutorial"], json({{"running", true}, {"step", 0}}));
}

TEST(Runner, QuittingDuringTheFirstRunStartsAgainWithTheIntroButKeepsTheSaves) {
  test::TempDir dir;
  auto first = RunGame(dir.path().string(),
                       "wait 3.5\ntap-object StartButton\nwait 1\nsend Meters AddToRoom 1\nquit\n", kClock);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  auto second = RunGame(dir.path().string(), test::Restart() + "dump\nquit\n", kClock + 10);
  json d = Dump(second, 0);
  // The intro shows again because the run was quit before it ended, yet the needs checked below
  // keep what was added.
  EXPECT_EQ(d["scenes"], json::array({"Main", "Intro"}));
  EXPECT_EQ(d["wallet"]["coins"], 50);
  // The message lifted this need from its starting 50 to 100. About ten seconds away at no more
  // than 0.003 a second cost some 0.03, well inside the tolerance.
  EXPECT_NEAR(d["needs"][1].get<double>(), 100, 0.1);  // the meters live in the other store
}

TEST(Runner, TimeAwayIsChargedOnceHalfASecondAfterTheFirstRoomIsShown) {
  test::TempDir dir;
  auto first = RunGame(dir.path().string(), test::FirstStart() + "dump\nquit\n", kClock);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  json before = Dump(first, 0);
  const double away = 10000;  // seconds with the game closed
  auto second =
      RunGame(dir.path().string(),
              "wait 3.5\ntap-object StartButton\nstep 6\ndump\nwait 0.5\ndump\nwait 35\ndump\nquit\n",
              kClock + 20 + static_cast<long long>(away));
  ASSERT_EQ(second.exit_code, 0) << second.err;
  // Three moments of the second run: six steps after the start button, before the charge; half a
  // second later, after it; and 35 s on, long enough for one more 30 s check.
  json shown = Dump(second, 0), charged = Dump(second, 1), later = Dump(second, 2);
  for (int m = 0; m < 4; ++m) {
    SCOPED_TRACE(m);
    double start = before["needs"][m].get<double>();
    EXPECT_NEAR(shown["needs"][m].get<double>(), start, 0.01);
    double fell = start - charged["needs"][m].get<double>();
    // The expected loss is 20 to 30 points, so 15 leaves a margin while still telling the charge
    // from ordinary play.
    EXPECT_GT(fell, 15);  // ten thousand seconds at 0.002..0.003 a second
    EXPECT_GE(charged["needs"][m].get<double>(), 0);
    // Later checks charge only their own 30 s.
    EXPECT_NEAR(later["needs"][m].get<double>(), charged["needs"][m].get<double>(), 0.2);
  }
}

TEST(Runner, TheGameReopensInTheLastRoomAndTheWardrobeInTheBedroom) {
  test::TempDir dir;
  auto first = RunGame(dir.path().string(),
                       test::FirstStart() +
                           "tap-object BedroomButton\nwait 1\ntap-object WardrobeButton\nwait 1\n"
                           "dump\nquit\n",
                       kClock);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  // Room 4 is the wardrobe, entered from the bedroom, which is room 3. The restart must fall back
  // to 3 rather than reopen 4.
  EXPECT_EQ(Dump(first, 0)["room"], 4);
  auto second = RunGame(dir.path().string(), test::Restart() + "dump\nquit\n", kClock + 60);
  EXPECT_EQ(Dump(second, 0)["room"], 3);
}

TEST(Runner, TheEndOfTheInputEndsTheRunAsAKilledAppWould) {
  test::TempDir dir;
  // No quit: the first-run wipe of the quit path must not happen, and the wallet is as last stored.
  auto first = RunGame(dir.path().string(), "wait 3.5\ntap-object StartButton\nwait 1\n", kClock);
  // Running out of script is not an error, unlike a bad line, which gives 2.
  EXPECT_EQ(first.exit_code, 0) << first.err;
  auto second = RunGame(dir.path().string(), test::Restart() + "dump\nquit\n", kClock + 60);
  EXPECT_EQ(Dump(second, 0)["scenes"], json::array({"Main", "Intro"}));
  EXPECT_EQ(Dump(second, 0)["wallet"]["coins"], 50);
}

}  // namespace

namespace {

// Reads what SDL's disk audio driver wrote: 48 kHz stereo float samples.
std::vector<float> ReadRawAudio(const std::string& path) {
  // A file that cannot be opened gives no samples, which the caller's size check catches. An
  // incomplete sample at the end is dropped, since its read fails.
  std::ifstream in(path, std::ios::binary);
  std::vector<float> samples;
  float s;
  while (in.read(reinterpret_cast<char*>(&s), sizeof s)) samples.push_back(s);
  return samples;
}

TEST(Runner, TheGamePlaysItsSoundsThroughTheAudioDevice) {
  test::TempDir dir;
  std::string file = dir.file("out.raw");
  // The disk driver writes the mixed sound to a file in place of a sound card, so the test needs
  // no audio hardware. The short delay between buffers keeps it from pacing itself like a real
  // device.
  auto run = RunGame(
      dir.path().string(),
      test::FirstStart() + "tap-object KitchenButton\nwait 0.5\ntap-object ShopButton\nwait 0.5\nquit\n",
      kClock, {}, {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + file, "SDL_DISKAUDIODELAY=1"});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  std::vector<float> samples = ReadRawAudio(file);
  // One second is 48000 samples for each of two channels, 96000 floats. This also keeps the
  // division for the mean below away from zero.
  ASSERT_GT(samples.size(), 48000u * 2);  // more than a second of the game's sound
  float peak = 0;
  double energy = 0;
  for (float s : samples) {
    peak = std::max(peak, std::fabs(s));
    energy += s * s;
  }
  EXPECT_GT(peak, 0.05f);  // clicks and the house's music are heard
  EXPECT_LE(peak, 1.0f);   // and never clip
  // The root mean square over the whole recording. One loud click in a silent file could pass the
  // peak check but would barely move this.
  EXPECT_GT(std::sqrt(energy / samples.size()), 0.003);
}

TEST(Runner, APetLeftAsleepIsStillAsleepInTheBedroomAfterARestart) {
  test::TempDir dir;
  auto first = RunGame(dir.path().string(),
                       test::FirstStart() +
                           "tap-object BedroomButton\nwait 1\ntap-object LightSwitch\nwait 1\n"
                           "tap-object LivingRoomButton\nwait 1\ndump\nquit\n",
                       kClock);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  json left = Dump(first, 0);
  EXPECT_TRUE(left["sleeping"]);
  EXPECT_EQ(left["pet"]["pose"], 7);  // out of sight while another room is shown
  // Ten minutes pass with the game closed, and the pet must not have woken in that time.
  auto second = RunGame(dir.path().string(), test::Restart() + "wait 1\ndump\nquit\n", kClock + 600);
  json back = Dump(second, 0);
  EXPECT_TRUE(back["sleeping"]);
  // The living room was the last one shown, but a sleeping pet brings the game back to the
  // bedroom, where the pose is 3 instead of the out-of-sight 7.
  EXPECT_EQ(back["room"], 3);
  EXPECT_EQ(back["pet"]["pose"], 3);
}

}  // namespace
