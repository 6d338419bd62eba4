// The sources' timeline: playing state and time follow the frames alone.
#include <gtest/gtest.h>

#include "audio_test_support.h"

namespace {

using audio_test::Sine;

class SourceTimeline : public audio_test::AudioTest {
 protected:
  static constexpr double kFrame = test::EngineTest::kFrame;
};

TEST_F(SourceTimeline, TimeRunsWithTheFramesWhateverThePlatformRenders) {
  // The same game, rendered in three ways (never, the usual amount, and unevenly), must see the same.
  auto run = [&](int render_pattern) {
    Stop();
    Start();
    eng::AudioSource* s = MakeSource(Sine(440, 0.975));
    s->pitch = 1.5f;
    s->Play();
    std::vector<double> times;
    std::vector<bool> playing;
    std::vector<float> scratch(2 * 6000);
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      if (render_pattern == 1) Audio().Render(scratch.data(), kBlock);
      if (render_pattern == 2) Audio().Render(scratch.data(), frame % 3 == 0 ? 6000 : 100);
      times.push_back(s->Time());
      playing.push_back(s->IsPlaying());
    }
    return std::pair(times, playing);
  };
  auto silent = run(0);
  EXPECT_EQ(run(1), silent);
  EXPECT_EQ(run(2), silent);
  // Time starts at the frame of Play and goes 1.5 clip seconds per real second: 20 frames of the clip.
  EXPECT_DOUBLE_EQ(silent.first[0], 0);
  EXPECT_NEAR(silent.first[1], 1.5 * kFrame, 1e-9);
  EXPECT_NEAR(silent.first[10], 15 * kFrame, 1e-9);
  EXPECT_TRUE(silent.second[19]);
  EXPECT_FALSE(silent.second[20]);
  EXPECT_DOUBLE_EQ(silent.first[20], 0);  // back at the start once it ends
}

TEST_F(SourceTimeline, PlayDelayedIsPlayingWhileItWaitsAndStartsOnTime) {
  eng::AudioSource* s = MakeSource(Sine(440, 0.5));
  s->PlayDelayed(0.2);
  EXPECT_TRUE(s->IsPlaying());
  Step(6);  // the frame of the call, then 5 of the 6 frames of the wait
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_DOUBLE_EQ(s->Time(), 0);
  Step();  // 0.2 s waited: starts at this frame's end
  EXPECT_DOUBLE_EQ(s->Time(), 0);
  Step();
  EXPECT_NEAR(s->Time(), kFrame, 1e-9);
  // Real seconds: the game's time scale does not stretch a delay.
  E().SetTimeScale(0.1);
  s->PlayDelayed(1.0);
  Step(31);
  EXPECT_DOUBLE_EQ(s->Time(), 0);
  Step();
  EXPECT_NEAR(s->Time(), kFrame, 1e-9);
}

TEST_F(SourceTimeline, LoopWrapsAndNeverEnds) {
  eng::AudioSource* s = MakeSource(Sine(440, 0.25));
  s->loop = true;
  s->Play();
  Step(32);  // 31 frames of time: four times round and one frame
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), kFrame, 1e-6);
  Step(4);
  EXPECT_NEAR(s->Time(), 5 * kFrame, 1e-6);
  s->loop = false;  // plays to the end of this round, then stops
  Step(2);
  EXPECT_TRUE(s->IsPlaying());
  Step();
  EXPECT_FALSE(s->IsPlaying());
}

TEST_F(SourceTimeline, StopPauseAndSetTime) {
  eng::AudioSource* s = MakeSource(Sine(440, 1.0));
  s->Play();
  Step(4);
  s->Pause();
  EXPECT_FALSE(s->IsPlaying());
  Step(10);
  EXPECT_NEAR(s->Time(), 3 * kFrame, 1e-9);
  s->UnPause();
  Step();
  EXPECT_NEAR(s->Time(), 4 * kFrame, 1e-9);

  s->SetTime(0.5);
  EXPECT_DOUBLE_EQ(s->Time(), 0.5);
  Step();
  EXPECT_NEAR(s->Time(), 0.5 + kFrame, 1e-9);
  s->SetTime(7);  // kept within the clip
  EXPECT_LT(s->Time(), 1.0);

  s->Stop();
  EXPECT_FALSE(s->IsPlaying());
  EXPECT_DOUBLE_EQ(s->Time(), 0);
  // Set while stopped, Play starts there; Play while playing starts over.
  s->SetTime(0.25);
  s->Play();
  Step(2);
  EXPECT_NEAR(s->Time(), 0.25 + kFrame, 1e-9);
  s->Play();
  Step();
  EXPECT_DOUBLE_EQ(s->Time(), 0);
}

TEST_F(SourceTimeline, PitchSetsTheSpeedAndNegativeHoldsStill) {
  eng::AudioSource* s = MakeSource(Sine(440, 10.0));
  for (float pitch : {0.25f, 3.0f, -1.0f}) {
    SCOPED_TRACE(pitch);
    s->pitch = pitch;
    s->Play();
    Step(11);
    EXPECT_NEAR(s->Time(), std::max(0.0f, pitch) * 10 * kFrame, 1e-9);
  }
}

TEST_F(SourceTimeline, MuteKeepsTimeGoing) {
  eng::AudioSource* s = MakeSource(Sine(440, 1.0));
  s->mute = true;
  s->Play();
  Step(6);
  EXPECT_TRUE(s->IsPlaying());
  EXPECT_NEAR(s->Time(), 5 * kFrame, 1e-9);
}

TEST_F(SourceTimeline, StopsWhenItsObjectIsDeactivatedDisabledOrRemoved) {
  struct Case {
    const char* what;
    std::function<void(eng::AudioSource&)> end;
  };
  const Case cases[] = {
      {"object deactivated", [](eng::AudioSource& s) { s.Object().SetActive(false); }},
      {"parent deactivated", [](eng::AudioSource& s) { s.Object().Parent()->SetActive(false); }},
      {"source disabled", [](eng::AudioSource& s) { s.SetEnabled(false); }},
      {"object removed", [](eng::AudioSource& s) { s.GetEngine().Remove(&s.Object()); }},
      {"source removed", [](eng::AudioSource& s) { s.RemoveSelf(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::GameObject* parent = E().CreateObject("room");
    eng::AudioSource* s = E().CreateObject("speaker", parent)->Add<eng::AudioSource>();
    s->clip = Sine(440, 1.0);
    s->loop = true;
    s->Play();
    Step(3);
    eng::Ref<eng::AudioSource> ref(s);
    c.end(*s);
    Step();
    if (eng::AudioSource* alive = ref.get()) {
      EXPECT_FALSE(alive->IsPlaying());
      alive->Play();  // an inactive source does not play
      EXPECT_FALSE(alive->IsPlaying());
      EXPECT_TRUE(log.Contains("Sound not played: the source on speaker is inactive"));
    }
    // Nothing is left sounding.
    std::vector<float> out(2 * kBlock);
    Audio().Render(out.data(), kBlock);
    Audio().Render(out.data(), kBlock);
    EXPECT_EQ(audio_test::Peak(out), 0);
    E().Remove(parent);
    Step();
  }
}

TEST_F(SourceTimeline, PlayOnActivateAndASwappedClip) {
  eng::GameObject* o = E().CreateObject("radio");
  o->SetActive(false);
  eng::AudioSource* s = o->Add<eng::AudioSource>();
  s->clip = Sine(440, 1.0);
  s->play_on_activate = true;
  Step();
  EXPECT_FALSE(s->IsPlaying());
  o->SetActive(true);
  EXPECT_TRUE(s->IsPlaying());
  Step(2);
  s->clip = Sine(880, 1.0);  // a new clip stops the old one; it plays on the next Play
  Step();
  EXPECT_FALSE(s->IsPlaying());
  s->clip = nullptr;
  s->Play();
  EXPECT_FALSE(s->IsPlaying());
}

}  // namespace
