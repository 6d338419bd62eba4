// The voice recorder over a fed microphone: the gate, the take's span and the failures of a start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "screens/ui_manager.h"
#include "state/value_manager.h"
#include "talk/scene_control.h"
#include "voice_fixture.h"

namespace talk_test {
namespace {

constexpr int kFrameSamples = kRate / 30;

// A take keeps 16-bit samples: a heard sample comes back to within half a step.
bool SameSample(float got, float heard) {
  return std::abs(got - heard) <= 0.5f / 32768 + 1e-7f;
}

class VoiceRecorder : public RecorderTest {
 protected:
  // Feeds `sound`, starts listening and steps through it and `tail` seconds more.
  void Hear(std::vector<float> sound, double tail = 0) {
    const double seconds = static_cast<double>(sound.size()) / kRate;
    mic.Feed(std::move(sound));
    BuildHouse();
    ASSERT_TRUE(Recorder().StartRecording());
    StepSeconds(seconds + tail);
  }
  std::vector<float> Samples(const eng::AudioClip& clip) {
    std::vector<float> out(clip.Samples());
    clip.GetData(0, out);
    return out;
  }
};

// The take is the speech with 0.2 s before it and the first second of the quiet after it, copied as
// heard; listening ends with it.
TEST_F(VoiceRecorder, TakeHoldsTheSpeechWithItsPreRollAndOneSecondOfQuiet) {
  const std::vector<float> sound = Join({Silence(1), Speech(2, DbToRms(-20)), Silence(4)});
  Hear(sound);
  ASSERT_EQ(takes.size(), 1u);
  const eng::AudioClip& take = *takes[0];
  EXPECT_EQ(take.SampleRate(), kRate);
  EXPECT_EQ(take.Channels(), 1);
  EXPECT_NEAR(take.Length(), 2 + 1.2, 0.2);
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
  EXPECT_EQ(starts_heard, 1);

  // The copy is exact (to the 16-bit step a clip keeps), from the pre-roll before the frame that
  // heard the onset (a syllable rises over a few frames).
  const std::vector<float> got = Samples(take);
  const int64_t onset = kRate, pre_roll = kRate / 5;
  bool found = false;
  for (int64_t start = onset - pre_roll - kFrameSamples;
       start <= onset - pre_roll + 4 * kFrameSamples && !found; ++start)
    found = std::equal(got.begin(), got.end(), sound.begin() + start, SameSample);
  EXPECT_TRUE(found);
}

// What the gate lets through, over a minute for what must stay quiet.
TEST_F(VoiceRecorder, GateRecordsSpeechOnly) {
  struct Case {
    const char* name;
    std::vector<float> sound;
    size_t takes;
  };
  const Case cases[] = {
      {"silence", Silence(60), 0},
      {"noise at -50 dBFS", Noise(60, DbToRms(-50)), 0},
      {"speech at -20 dBFS", Join({Silence(1), Speech(1.5, DbToRms(-20)), Silence(3)}), 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stop();
    takes.clear();
    Start();
    prefs->SetInt("IsTutorial", 1);
    Hear(c.sound);
    EXPECT_EQ(takes.size(), c.takes);
  }
}

TEST_F(VoiceRecorder, SpeechAtTheFirstFrameStartsTheTakeAtTheFirstSample) {
  const std::vector<float> sound = Join({Speech(1, DbToRms(-20)), Silence(3)});
  Hear(sound);
  ASSERT_EQ(takes.size(), 1u);
  const std::vector<float> got = Samples(*takes[0]);
  EXPECT_TRUE(std::equal(got.begin(), got.end(), sound.begin(), SameSample));
}

TEST_F(VoiceRecorder, LongSpeechEndsInATakeOfTheLongestLength) {
  Hear(Speech(20, DbToRms(-20)));
  ASSERT_GE(takes.size(), 1u);
  EXPECT_NEAR(takes[0]->Length(), Recorder().maxTake, 1.0 / 30);
}

// A stop hands over only a take in progress, and the device stays open for the next listening.
TEST_F(VoiceRecorder, StopHandsOverOnlyATakeInProgress) {
  Hear(Join({Silence(1), Speech(3, DbToRms(-20))}), 0);
  Recorder().StopRecording();
  ASSERT_EQ(takes.size(), 1u);
  EXPECT_NEAR(takes[0]->Length(), 3 + 0.2 - 1, 0.2);
  EXPECT_TRUE(mic.IsOpen());

  ASSERT_TRUE(Recorder().StartRecording());
  StepSeconds(1);
  EXPECT_EQ(Recorder().State(), RecordingState::Sleep);
  Recorder().StopRecording();
  EXPECT_EQ(takes.size(), 1u);
  EXPECT_EQ(mic.starts, 1);
}

// Opening a menu while the loop is on ends listening, handing over what was said so far.
TEST_F(VoiceRecorder, NotAllowedEndsTheLoopAndHandsOverTheTake) {
  Hear(Join({Silence(1), Speech(3, DbToRms(-20))}), 0);
  SceneControl::isRec = true;
  UIManager::InUI = true;
  Step(1);
  EXPECT_FALSE(SceneControl::isRec);
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
  ASSERT_EQ(takes.size(), 1u);
}

TEST_F(VoiceRecorder, SleepingPetOrSceneOnTopHearsNothing) {
  mic.Feed(Join({Silence(1), Speech(2, DbToRms(-20)), Silence(3)}));
  BuildHouse();
  ValueManager::IsSleeping = true;
  ASSERT_TRUE(Recorder().StartRecording());
  StepSeconds(6);
  EXPECT_TRUE(takes.empty());
  EXPECT_EQ(Recorder().State(), RecordingState::Sleep);
}

// A device unplugged in the middle of a take: the take still ends and is handed over.
TEST_F(VoiceRecorder, ATakeEndsWhenItsDeviceIsGone) {
  Hear(Join({Silence(1), Speech(3, DbToRms(-20))}), 0);
  ASSERT_EQ(Recorder().State(), RecordingState::Record);
  mic.present = false;
  Recorder().StopRecording();
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
  EXPECT_EQ(takes.size(), 1u);
}

TEST_F(VoiceRecorder, NoMicrophoneRefusesTheStart) {
  mic.present = false;
  BuildHouse();
  EXPECT_FALSE(Recorder().StartRecording());
  EXPECT_TRUE(log.Contains("Microphone was not find"));
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
}

// A device that opens and never delivers: the start gives up after its timeout, once, without
// holding up the frames, and the loop is off again.
TEST_F(VoiceRecorder, SilentDeviceGivesUpAfterTheTimeout) {
  mic.delivers = false;
  BuildHouse();
  SceneControl::isRec = true;
  ASSERT_TRUE(Recorder().StartRecording());
  StepSeconds(1.9);
  EXPECT_EQ(Recorder().State(), RecordingState::Prepare);
  StepSeconds(0.3);
  EXPECT_EQ(Recorder().State(), RecordingState::Stop);
  EXPECT_FALSE(SceneControl::isRec);
  EXPECT_EQ(starts_heard, 0);
  EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                          [](const std::string& l) { return l.find("Microphone") != std::string::npos; }),
            1);
}

TEST_F(VoiceRecorder, RemovalEndsTheCapture) {
  mic.Feed(Speech(5, DbToRms(-20)));
  BuildHouse();
  ASSERT_TRUE(Recorder().StartRecording());
  StepSeconds(1);
  E().Remove(&Recorder().Object());
  Step(1);
  EXPECT_FALSE(mic.IsOpen());
  EXPECT_TRUE(takes.empty());
}

}  // namespace
}  // namespace talk_test
