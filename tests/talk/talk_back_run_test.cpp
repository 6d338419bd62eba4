// The pet repeats what it hears, through the real game: a spoken voice fed to SDL's disk driver as
// the microphone, and what the game plays written by the same driver, with the sound switch off.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/store/save_store.h"
#include "support/engine_fixture.h"
#include "support/run_game.h"
#include "voice_analysis.h"
#include "voice_fixture.h"

namespace talk_test {
namespace {

constexpr long long kClock = 1780315200;
constexpr int kOutRate = 48000;
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kDriverDelayMs = "12";
#else
constexpr const char* kDriverDelayMs = "3";
#endif

struct Played {
  std::vector<nlohmann::json> dumps;
  std::vector<float> out;  // what the game played, mono at 48 kHz
};

class TalkBackRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A first start through the intro, then the sound switch off, so the pet's answer plays alone.
    ASSERT_EQ(test::RunGame(dir.path().string(), test::FirstStart() + "quit\n", kClock).exit_code, 0);
    test::MemoryLog log;
    eng::SaveStore::Open(dir.file("save.db"), log)->Save("IsSound", 0);
  }

  // Restarts the game with `mic` as the microphone; once the house is up, the permission is granted
  // (the first grant switches talking on) and the pet starts listening: the microphone opens then.
  Played Run(const std::vector<float>& mic, double seconds) {
    WriteMono(dir.file("mic.raw"), mic);
    std::string script = test::Restart() + "wait 2.5\ntap-object PromoClose\n" +
                         "send PermissionsForTalking AskForRecordingPremission\n"
                         "send PermissionsForTalking GivePremissionToRecordAudioFromAS true\n"
                         "send Pet TryListen\n";
    for (double t = 0; t < seconds; t += 0.5) script += "wait 0.5\ndump\n";
    script += "quit\n";
    const std::string out = dir.file("out.raw");
    // The driver's delay a buffer: 3 ms writes the game's sound at about ten times its speed (the
    // frames run faster, so the driver never waits for them). A game built with AddressSanitizer
    // steps several times slower, so the driver is slowed to stay behind its frames there too.
    test::GameRun run =
        test::RunGame(dir.path().string(), script, kClock + 3600, {"--host-answers", "manual"},
                      {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILEIN=" + dir.file("mic.raw"),
                       "SDL_DISKAUDIOFILE=" + out, std::string("SDL_DISKAUDIODELAY=") + kDriverDelayMs});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    Played played;
    for (const std::string& line : run.lines) played.dumps.push_back(nlohmann::json::parse(line));
    played.out = ReadStereoAsMono(out);
    return played;
  }

  test::TempDir dir;
};

TEST_F(TalkBackRun, PetRepeatsTheSpeechPitchedUp) {
  std::optional<std::vector<float>> speech =
      Spoken("Hello little pet, how are you today?", dir.path().string());
  if (!speech) GTEST_SKIP() << "espeak-ng and sox make the test voice";
  const std::vector<float> mic = Join({Silence(0.5), *speech, Silence(3)});
  const std::optional<Span> said = AudibleSpan(mic, kRate);
  ASSERT_TRUE(said);

  Played heard = Run(mic, 10);
  const std::vector<float>& answer = heard.out;  // with the sound switch off, nothing else plays

  // One take of the speech and 1.2 s, played once, the pet talking; then it listens again.
  const nlohmann::json& last = heard.dumps.back()["talk"];
  EXPECT_EQ(last["takes"], 1);
  EXPECT_EQ(last["playbacks"], 1);
  EXPECT_NEAR(last["last_take"].get<double>(), said->Length() + 1.2, 0.2);
  EXPECT_EQ(last["state"], "Sleep");
  EXPECT_TRUE(last["is_rec"].get<bool>());
  bool talked = false;
  for (const auto& d : heard.dumps) talked |= d["pet"]["state"] == "TalkIddle";
  EXPECT_TRUE(talked);

  // The answer is as long as what was said, a set interval higher.
  const std::optional<Span> answered = AudibleSpan(answer, kOutRate);
  ASSERT_TRUE(answered);
  EXPECT_NEAR(answered->Length(), said->Length(), 0.05 * said->Length());
  const std::vector<float> spoken(mic.begin() + static_cast<long>(said->start * kRate),
                                  mic.begin() + static_cast<long>(said->end * kRate));
  const std::vector<float> repeated(answer.begin() + static_cast<long>(answered->start * kOutRate),
                                    answer.begin() + static_cast<long>(answered->end * kOutRate));
  const std::vector<double> in_pitches = VoicedPitches(spoken, kRate);
  const std::vector<double> out_pitches = VoicedPitches(repeated, kOutRate);
  ASSERT_GE(in_pitches.size(), 10u);
  ASSERT_GE(out_pitches.size(), 10u);
  const double in_f0 = Median(in_pitches), out_f0 = Median(out_pitches);
  EXPECT_NEAR(12 * std::log2(out_f0 / in_f0), 6, 1) << in_f0 << " Hz became " << out_f0 << " Hz";
  // Nothing of it at the speaker's own pitch.
  const auto at_original = std::count_if(out_pitches.begin(), out_pitches.end(),
                                         [&](double f) { return std::abs(12 * std::log2(f / in_f0)) < 1; });
  EXPECT_LT(at_original, static_cast<long>(out_pitches.size() / 5));
}

}  // namespace
}  // namespace talk_test

namespace talk_test {
namespace {

// A microphone that opens and stays mute (the disk driver waits far longer than the start's timeout
// for its first buffer): the house goes on, each start gives up with one line in the log.
TEST(TalkBackRunMute, AMicrophoneThatNeverDeliversStopsListeningAndTheGameGoesOn) {
  test::TempDir dir;
  ASSERT_EQ(test::RunGame(dir.path().string(), test::FirstStart() + "quit\n", kClock).exit_code, 0);
  WriteMono(dir.file("mic.raw"), Silence(1));
  const std::string script =
      test::Restart() + "wait 2.5\ntap-object PromoClose\nsend Pet TryListen\nwait 3\ndump\n" +
      "send Pet TryListen\nwait 3\ndump\n";  // no quit: the sound device is never drained
  test::GameRun run = test::RunGame(dir.path().string(), script, kClock + 3600, {},
                                    {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILEIN=" + dir.file("mic.raw"),
                                     "SDL_DISKAUDIOFILE=" + dir.file("out.raw"), "SDL_DISKAUDIODELAY=60000"});
  ASSERT_EQ(run.lines.size(), 2u) << run.err;
  for (const std::string& line : run.lines) {
    const nlohmann::json talk = nlohmann::json::parse(line)["talk"];
    EXPECT_EQ(talk["state"], "Stop");
    EXPECT_FALSE(talk["is_rec"].get<bool>());
  }
  EXPECT_GT(nlohmann::json::parse(run.lines[1])["frame"].get<int>(),
            nlohmann::json::parse(run.lines[0])["frame"].get<int>());
  std::ifstream log(dir.file("log.txt"));
  int gave_up = 0;
  for (std::string line; std::getline(log, line);)
    gave_up += line.find("Microphone gave no sound") != std::string::npos;
  EXPECT_GE(gave_up, 2);
  EXPECT_LE(gave_up, 3);  // one a start: these two, and perhaps the idle's own try
}

}  // namespace
}  // namespace talk_test
