// The talk-back loop in the real house: the pet's idle starts it, a take is played back pitched up
// through the pet while it talks, and it listens again; what stops it stops it at once.
#include <gtest/gtest.h>

#include <cmath>

#include "character/punch_control.h"
#include "engine/audio/audio_source.h"
#include "house_talk_fixture.h"
#include "screens/ui_manager.h"
#include "state/value_manager.h"
#include "voice_analysis.h"

namespace talk_test {
namespace {

TEST_F(HouseTalk, PetRepeatsWhatItHearsPitchedUpAndListensAgain) {
  const std::vector<float> sound = Join({Silence(1), Speech(2, DbToRms(-20)), Silence(4)});
  ListenTo(sound);
  // While it talks its mouth follows the sound: open while the take is loud, closed in its quiet end.
  const eng::AudioSource& voice = *Player().Object().Get<eng::AudioSource>();
  int talking = 0, open = 0, closed_at_end = 0, open_at_end = 0;
  for (int i = 0; i < 12 * 30; ++i) {
    Play(1.0 / 30);
    if (PetState() != "TalkIddle" || !voice.IsPlaying()) continue;
    ++talking;
    const bool closed = E().Find("MouthSmile") && !E().Find("MouthOpen") && !E().Find("MouthWide");
    open += !closed;
    if (voice.clip->Length() - voice.Time() < 0.6) ++(closed ? closed_at_end : open_at_end);
  }
  EXPECT_GT(talking, 30);
  EXPECT_GT(open, talking / 3);
  EXPECT_GT(closed_at_end, 5);
  EXPECT_EQ(open_at_end, 0);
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

namespace talk_test {
namespace {

std::vector<float> Utterance() {
  return Join({Silence(1), Speech(1.5, DbToRms(-20)), Silence(4)});
}

// The idle clips try to listen every loop: a try while it listens changes nothing, and one take
// gives one playback (its handlers never stack).
TEST_F(HouseTalk, ASecondStartWhileListeningChangesNothing) {
  ListenTo(Utterance());
  Play(0.5);
  ASSERT_EQ(Recorder().State(), RecordingState::Sleep);
  for (int i = 0; i < 3; ++i) SceneControl::ClickButtonStart();
  Play(0.5);
  for (int i = 0; i < 3; ++i) SceneControl::ClickButtonStart();
  Play(1);
  ASSERT_EQ(Recorder().State(), RecordingState::Record);
  SceneControl::ClickButtonStart();  // mid-take: the take goes on
  Play(7);
  EXPECT_EQ(mic.starts, 1);
  EXPECT_EQ(Recorder().Takes(), 1);
  EXPECT_NEAR(Recorder().LastTakeSeconds(), 1.5 + 1.2, 0.2);
  EXPECT_EQ(Player().Playbacks(), 1);
}

// What stops the loop, in the middle of a take: listening ends at once and nothing is played.
TEST_F(HouseTalk, StoppingMidTakeDiscardsIt) {
  struct Case {
    const char* name;
    std::function<void()> stop;
  };
  const Case cases[] = {
      {"the pet's stop", [] { SceneControl::ClickButtonStop(); }},
      {"a menu", [] { UIManager::InUI = true; }},
      {"sleep", [] { ValueManager::IsSleeping = true; }},
      {"a touch on the pet", [this] { TapAsAFinger("Stomach"); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FreshStart();
    mic = eng::FedMicrophone({}, kRate);
    ListenTo(Utterance());
    Play(1.8);
    ASSERT_EQ(Recorder().State(), RecordingState::Record);
    c.stop();
    Play(1.0 / 30);
    EXPECT_FALSE(SceneControl::isRec);
    EXPECT_EQ(Recorder().State(), RecordingState::Stop);
    Play(6);  // the pet's idle may listen again meanwhile; the take is gone
    EXPECT_EQ(Player().Playbacks(), 0);
    EXPECT_TRUE(mic.IsOpen());  // talking is still on: the device stays open
    UIManager::InUI = false;
    ValueManager::IsSleeping = false;
  }
}

TEST_F(HouseTalk, StoppingDuringPlaybackSilencesItAtOnce) {
  ListenTo(Utterance());
  while (!Player().isPlaying() && played.size() < 10u * kOutRate) Play(1.0 / 30);
  Play(0.5);
  ASSERT_TRUE(Player().isPlaying());
  SceneControl::ClickButtonStop();
  const size_t stopped = played.size();
  Play(2);
  EXPECT_FALSE(Player().isPlaying());
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
  // After the effect's short tail, silence.
  const std::vector<float> after(played.begin() + static_cast<long>(stopped + kOutRate / 2), played.end());
  EXPECT_FALSE(AudibleSpan(after, kOutRate, -60));
}

TEST_F(HouseTalk, TalkingSwitchedOffClosesTheMicrophone) {
  ListenTo(Utterance());
  Play(0.5);
  ASSERT_TRUE(mic.IsOpen());
  SceneControl::MicOn = false;
  Play(0.1);
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_FALSE(SceneControl::isRec);
  SceneControl::ClickButtonStart();  // the idle's next try
  Play(0.5);
  EXPECT_FALSE(mic.IsOpen());
}

// Speech while a panel is open is consumed, never recorded once the panel closes.
TEST_F(HouseTalk, SpeechUnderAPanelIsNotRecordedAfterIt) {
  ListenTo(Join({Silence(1), Speech(1.5, DbToRms(-20)), Silence(20)}));
  Play(0.5);
  UIManager::InUI = true;
  Play(4);
  UIManager::InUI = false;
  Play(12);  // the idle tries again
  EXPECT_TRUE(SceneControl::isRec);
  EXPECT_EQ(Recorder().Takes(), 0);
  EXPECT_EQ(mic.starts, 1);
}

TEST_F(HouseTalk, LeavingTheHouseEndsTheCapture) {
  ListenTo(Utterance());
  Play(0.5);
  ASSERT_TRUE(mic.IsOpen());
  E().RegisterScene("Elsewhere", [](eng::Engine& e) { e.CreateObject("Game"); });  // a mini-game, say
  E().LoadScene("Elsewhere");
  Play(1);
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_FALSE(SceneControl::isRec);
}

}  // namespace
}  // namespace talk_test
