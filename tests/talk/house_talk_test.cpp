// The talk-back loop in the real house: the pet's idle starts it, a take is played back pitched up
// through the pet while it talks, and it listens again; what stops it stops it at once.
#include <gtest/gtest.h>

#include <cmath>

#include "character/punch_control.h"
#include "engine/audio/audio_source.h"
#include "house_talk_fixture.h"
#include "screens/ui_manager.h"
#include "voice_analysis.h"

namespace talk_test {
namespace {

TEST_F(HouseTalk, PetRepeatsWhatItHearsPitchedUpAndListensAgain) {
  const std::vector<float> sound = Join({Silence(1), Speech(2, DbToRms(-20)), Silence(4)});
  ListenTo(sound);
  bool talked = false;
  for (int i = 0; i < 12 * 3; ++i) {
    Play(1.0 / 3);
    talked |= PetState() == "TalkIddle";
  }
  EXPECT_TRUE(talked);
  EXPECT_EQ(Recorder().Takes(), 1);
  EXPECT_NEAR(Recorder().LastTakeSeconds(), 2 + 1.2, 0.2);
  EXPECT_EQ(Player().Playbacks(), 1);
  EXPECT_EQ(Recorder().State(), RecordingState::Sleep);  // listening again
  EXPECT_TRUE(SceneControl::isRec);
  EXPECT_NE(PetState(), "TalkIddle");

  // What it played: the speech's span, six semitones up, nothing at the speaker's pitch.
  const std::optional<Span> said = AudibleSpan(sound, kRate);
  const std::optional<Span> answered = AudibleSpan(played, kOutRate);
  ASSERT_TRUE(said && answered);
  EXPECT_NEAR(answered->Length(), said->Length(), 0.05 * said->Length());
  const std::vector<double> in = VoicedPitches(sound, kRate), out = VoicedPitches(played, kOutRate);
  ASSERT_GE(in.size(), 10u);
  ASSERT_GE(out.size(), 10u);
  const double in_f0 = Median(in), out_f0 = Median(out);
  EXPECT_NEAR(12 * std::log2(out_f0 / in_f0), 6, 1) << in_f0 << " Hz became " << out_f0 << " Hz";
  const auto at_original = std::count_if(out.begin(), out.end(),
                                         [&](double f) { return std::abs(12 * std::log2(f / in_f0)) < 1; });
  EXPECT_LT(at_original, static_cast<long>(out.size() / 5));
}

}  // namespace
}  // namespace talk_test
