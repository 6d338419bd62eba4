// Ten minutes of talking to the pet: every utterance gives one take, played once; memory and the
// number of live clips stay flat. PET_TALK_SOAK_SECONDS sets another length.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/audio_clip.h"
#include "house_talk_fixture.h"

namespace talk_test {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

TEST_F(HouseTalk, TenMinutesOfUtterancesGiveOneTakeAndOnePlaybackEach) {
  const char* env = std::getenv("PET_TALK_SOAK_SECONDS");
  // AddressSanitizer makes every frame several times slower: a shorter soak there.
  const double seconds = env ? std::atof(env) : (kSanitized ? 120 : 600);
  constexpr double kCycle = 1.5 + 8;  // an utterance and the quiet after it
  const int utterances = static_cast<int>((seconds - 2) / kCycle);
  std::vector<float> sound = Silence(1);
  for (int i = 0; i < utterances; ++i) {
    const std::vector<float> speech = Speech(1.5, DbToRms(-20));
    sound.insert(sound.end(), speech.begin(), speech.end());
    const std::vector<float> quiet = Silence(8);
    sound.insert(sound.end(), quiet.begin(), quiet.end());
  }
  keep_played = false;
  ListenTo(std::move(sound));
  std::vector<std::weak_ptr<eng::AudioClip>> takes;
  Recorder().OnRecordingEnd.Connect(&takes,
                                    [&](std::shared_ptr<eng::AudioClip> clip) { takes.push_back(clip); });

  double after_a_minute = 0;
  for (double t = 0; t < seconds; t += 10) {
    Play(10);
    if (t == 60) after_a_minute = test::ResidentMegabytes();
  }
  EXPECT_EQ(Recorder().Takes(), utterances);
  EXPECT_EQ(Player().Playbacks(), utterances);
  const auto live = std::count_if(takes.begin(), takes.end(), [](const auto& w) { return !w.expired(); });
  EXPECT_LE(live, 1);
  // AddressSanitizer keeps freed memory in quarantine, so the resident size grows there by design.
  if (after_a_minute > 0 && !kSanitized) {
    EXPECT_LT(test::ResidentMegabytes() - after_a_minute, 4);
  }
  RecordProperty("utterances", utterances);
}

}  // namespace
}  // namespace talk_test
