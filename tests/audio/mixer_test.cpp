// The mixer: resampling, gains, groups, the limiter, and how the render follows the timeline.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/limiter.h"

namespace {

using audio_test::AudibleFrames;
using audio_test::Left;
using audio_test::MeasureHz;
using audio_test::Peak;
using audio_test::Sine;

class Mixer : public audio_test::AudioTest {};

// The largest step between neighbouring samples: a cut or a jump in a tone shows as a big one.
float LargestStep(const std::vector<float>& mono) {
  float largest = 0;
  for (size_t i = 1; i < mono.size(); ++i) largest = std::max(largest, std::abs(mono[i] - mono[i - 1]));
  return largest;
}

TEST_F(Mixer, ResamplesByClipRateAndPitch) {
  struct Case {
    int clip_rate;
    double clip_hz;
    float pitch;
  };
  const Case cases[] = {
      {48000, 1000, 1}, {48000, 1000, 2},   {48000, 1000, 0.25f}, {22050, 1000, 1},
      {44100, 1000, 3}, {44100, 500, 0.4f}, {8000, 200, 1.7f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.clip_rate) + " Hz clip of " + std::to_string(c.clip_hz) + " Hz at pitch " +
                 std::to_string(c.pitch));
    auto clip = Sine(c.clip_hz, 0.5, 0.5f, c.clip_rate);
    eng::AudioSource* s = MakeSource(clip);
    s->pitch = c.pitch;
    s->Play();
    const double heard_seconds = 0.5 / c.pitch;
    std::vector<float> out = Left(StepAndRender(static_cast<int>(heard_seconds * 30) + 3));
    const double expected_hz = c.clip_hz * c.pitch;
    const auto heard = static_cast<size_t>(heard_seconds * 48000);
    EXPECT_NEAR(MeasureHz(out, 0, heard), expected_hz, expected_hz * 0.002);
    // Length: the clip is heard for its length over the pitch, then nothing.
    EXPECT_GT(Peak(out, heard - 200, heard - 50), 0.1);
    EXPECT_EQ(Peak(out, heard + 50), 0);
    EXPECT_FALSE(s->IsPlaying());
    // Cubic resampling stays close to the ideal tone at the output rate.
    float worst = 0;
    for (size_t i = 0; i + 50 < heard; ++i)
      worst = std::max(worst, std::abs(out[i] - 0.5f * static_cast<float>(std::sin(
                                                           2 * std::numbers::pi * expected_hz * i / 48000))));
    EXPECT_LT(worst, 0.01);
    E().Remove(&s->Object());
    Step();
  }
}

TEST_F(Mixer, MonoPlaysOnBothSidesAndStereoKeepsItsSides) {
  auto stereo = eng::AudioClip::Create("wide", 4800, 2, 48000);
  std::vector<float> samples(2 * 4800);
  for (int i = 0; i < 4800; ++i) samples[2 * i] = 0.4f, samples[2 * i + 1] = -0.2f;
  stereo->SetData(0, samples);
  MakeSource(stereo)->Play();
  MakeSource(Sine(1000, 0.1))->Play();
  std::vector<float> out = StepAndRender(1);
  for (int f = 100; f < 1600; ++f) {
    const float tone = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1000 * f / 48000));
    ASSERT_NEAR(out[2 * f], 0.4f + tone, 1e-4) << f;
    ASSERT_NEAR(out[2 * f + 1], -0.2f + tone, 1e-4) << f;
  }
}

TEST_F(Mixer, VolumeMuteAndGroupsScaleTheSound) {
  struct Case {
    const char* what;
    float volume;
    bool mute;
    const char* group;
    float group_db, master_db, gain;
  };
  const Case cases[] = {
      {"unity", 1, false, "Effects", 0, 0, 1},
      {"half volume", 0.5f, false, "Effects", 0, 0, 0.5f},
      {"volume above 1 is 1", 3, false, "Effects", 0, 0, 1},
      {"muted", 1, true, "Effects", 0, 0, 0},
      {"-6 dB halves", 1, false, "Music", -6, 0, 0.501f},
      {"and Master's -6 dB halves again", 1, false, "Music", -6, -6, 0.251f},
      {"-80 dB is silent", 1, false, "Voice", -80, 0, 0},
      {"a new group is under Master", 1, false, "Ambience", 0, -12, 0.251f},
      {"volume and group together", 0.5f, false, "Effects", -6, 0, 0.2506f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Audio().Master().SetFloat("Volume", c.master_db);
    eng::MixerGroup& group = Audio().Group(c.group);
    group.SetFloat("Volume", c.group_db);
    eng::AudioSource* s = MakeSource(Sine(1000, 1.0));
    s->volume = c.volume;
    s->mute = c.mute;
    s->output = &group;
    s->Play();
    std::vector<float> out = StepAndRender(3);
    EXPECT_NEAR(Peak(out), 0.5f * c.gain, 0.002);
    s->Stop();
    StepAndRender(1);  // its fade out
    group.SetFloat("Volume", 0);
  }
}

TEST_F(Mixer, GroupsAreFoundByNameAndKnowOneParameter) {
  eng::MixerGroup& music = Audio().Group("Music");
  EXPECT_EQ(&Audio().Group("Music"), &music);
  EXPECT_EQ(music.Parent(), &Audio().Master());
  EXPECT_EQ(Audio().Master().Parent(), nullptr);
  float db = 1;
  EXPECT_TRUE(music.GetFloat("Volume", db));
  EXPECT_EQ(db, 0);
  EXPECT_TRUE(music.SetFloat("Volume", -200));  // kept at silence
  music.GetFloat("Volume", db);
  EXPECT_EQ(db, -80);
  EXPECT_FALSE(music.SetFloat("Pitch", 2));
  EXPECT_FALSE(music.GetFloat("Pitch", db));
  EXPECT_EQ(db, -80);
}

TEST_F(Mixer, AChangeOfVolumeIsRampedOverABlock) {
  eng::AudioSource* s = MakeSource(Sine(1000, 1.0));
  s->Play();
  std::vector<float> out = StepAndRender(2);
  s->volume = 0.1f;
  Audio().Group("Effects");  // unrelated groups change nothing
  out = Left(StepAndRender(1));
  EXPECT_NEAR(Peak(out, 0, 48), 0.5f, 0.02f);             // starts where it was
  EXPECT_NEAR(Peak(out, 1600 - 48, 1600), 0.05f, 0.02f);  // ends where it goes
}

TEST_F(Mixer, SilenceWhenNothingPlays) {
  std::vector<float> out(2 * kBlock, 1.0f);
  Audio().Render(out.data(), kBlock);
  EXPECT_EQ(Peak(out), 0);
  eng::AudioSource* s = MakeSource(Sine(1000, 0.1));
  s->Play();
  out = StepAndRender(5);
  EXPECT_GT(Peak(out), 0.4f);
  EXPECT_EQ(Peak(out, 2 * 4850), 0);  // after its 0.1 s
  Audio().Render(nullptr, 0);         // nothing asked: nothing done
}

TEST_F(Mixer, TheLimiterKeepsManyLoudSourcesUnderItsCeilingWithoutClicks) {
  for (int i = 0; i < 32; ++i) {
    eng::AudioSource* s = MakeSource(Sine(200 + 37 * i, 2.0, 1.0f));
    s->PlayDelayed(i * 0.01);  // they pile up over the first frames
  }
  std::vector<float> out = StepAndRender(30);
  EXPECT_LE(Peak(out), eng::Limiter::kCeiling);
  EXPECT_GT(Peak(out), 0.9f);  // turned down, not off
  // Turned down at once and back up slowly, it never jumps harder than the tones themselves do.
  EXPECT_LT(LargestStep(Left(out)), 0.3f);
}

TEST_F(Mixer, StopsPausesAndJumpsFadeInsteadOfClicking) {
  struct Case {
    const char* what;
    std::function<void(eng::AudioSource&)> act;
  };
  const Case cases[] = {
      {"stop", [](eng::AudioSource& s) { s.Stop(); }},
      {"pause and unpause", [](eng::AudioSource& s) { s.Pause(); }},
      {"jump in time", [](eng::AudioSource& s) { s.SetTime(0.31234); }},
      {"start over", [](eng::AudioSource& s) { s.Play(); }},
      {"deactivate", [](eng::AudioSource& s) { s.Object().SetActive(false); }},
      {"remove", [](eng::AudioSource& s) { s.GetEngine().Remove(&s.Object()); }},
  };
  const float tone_step =
      0.5f * 2 * std::numbers::pi_v<float> * 1000 / 48000;  // the sine's own steepest step
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::AudioSource* s = MakeSource(Sine(1000, 1.0));
    eng::Ref<eng::AudioSource> ref(s);
    s->SetTime(0.0123);  // mid-wave, as a fade-in starts
    s->Play();
    std::vector<float> out = StepAndRender(3);
    c.act(*s);
    std::vector<float> after = StepAndRender(3);
    if (ref && !ref->IsPlaying()) ref->UnPause();
    std::vector<float> resumed = StepAndRender(2);
    out.insert(out.end(), after.begin(), after.end());
    out.insert(out.end(), resumed.begin(), resumed.end());
    EXPECT_LT(LargestStep(Left(out)), 1.5f * tone_step);
    if (ref) E().Remove(&ref->Object());
    Step();
  }
}

TEST_F(Mixer, StartsAreHeardWhenTheTimelineStartsThem) {
  auto first_heard = [](const std::vector<float>& v) {
    return std::find_if(v.begin(), v.end(), [](float x) { return std::abs(x) > 1e-3f; }) - v.begin();
  };
  eng::AudioSource* s = MakeSource(Sine(1000, 0.05));
  s->Play();
  EXPECT_LE(first_heard(Left(StepAndRender(4))), 2);  // from the render after the frame of Play
  s->PlayDelayed(0.1);
  EXPECT_NEAR(first_heard(Left(StepAndRender(8))), 3 * kBlock, 2);  // 0.1 s: three frames later
}

TEST_F(Mixer, LoopsPlaySeamlessly) {
  eng::AudioSource* s = MakeSource(Sine(1000, 0.1));  // whole periods: a clean loop
  s->loop = true;
  s->pitch = 1.1f;  // reads between samples, across the seam too
  s->Play();
  std::vector<float> out = Left(StepAndRender(30));
  float worst = 0;
  for (size_t i = 0; i < out.size(); ++i)
    worst = std::max(
        worst,
        std::abs(out[i] - 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * 1100 * i / 48000))));
  EXPECT_LT(worst, 0.002f);
}

// A ramp clip shows where the render is: each sample's value is its position in the clip.
class MixerFollowsTheTimeline : public audio_test::AudioTest {
 protected:
  static constexpr double kClipSeconds = 8;

  void SetUp() override {
    AudioTest::SetUp();
    const int frames = static_cast<int>(kClipSeconds * 48000);
    auto ramp = eng::AudioClip::Create("ramp", frames, 1, 48000);
    std::vector<float> samples(frames);
    for (int i = 0; i < frames; ++i) samples[i] = 0.9f * i / frames;
    ramp->SetData(0, samples);
    source = MakeSource(ramp);
    source->Play();
  }
  // Where the render is, in clip seconds: the last sample it rendered.
  static double RenderedAt(const std::vector<float>& block) {
    return block[block.size() - 2] / 0.9 * kClipSeconds;
  }
  // Steps a frame, renders `frames`, and gives how far the render is behind the timeline (seconds).
  double StepAndRenderGap(int frames) {
    Step();
    double logical = source->Time() + static_cast<double>(frames) / 48000;
    std::vector<float> block(2 * frames);
    Audio().Render(block.data(), frames);
    return logical - RenderedAt(block);
  }
  eng::AudioSource* source = nullptr;
};

TEST_F(MixerFollowsTheTimeline, UnevenRendersDriftALittleAndComeBackSmoothly) {
  // The platform renders more, then less, to keep its queue level; on average what a frame lasts.
  const int pattern[] = {2400, 2400, 800, 800, 1600, 3000, 200, 1600, 1700, 1500};
  double worst = 0;
  for (int round = 0; round < 10; ++round)
    for (int frames : pattern) worst = std::max(worst, std::abs(StepAndRenderGap(frames)));
  EXPECT_LT(worst, 0.06);  // never a jump: the ramp would show it
  for (int i = 0; i < 50; ++i) StepAndRenderGap(1600);
  EXPECT_LT(std::abs(StepAndRenderGap(1600)), 0.003);
}

TEST_F(MixerFollowsTheTimeline, ARenderThatFallsBehindCatchesUpWithoutAJump) {
  // Rendering 0.5% short of the frames for a while: small drift, taken back by a small change of speed.
  double gap = 0;
  for (int i = 0; i < 150; ++i) gap = StepAndRenderGap(1592);  // uncorrected: 25 ms behind
  EXPECT_GT(gap, 0.0);
  EXPECT_LT(gap, 0.005);
  std::vector<float> block(2 * 1600);
  Step();
  Audio().Render(block.data(), 1600);
  // The ramp's samples are 16-bit: it climbs in steps of one, each far below any jump.
  EXPECT_LT(LargestStep(Left(block)), std::max(1.02 * 0.9 / (kClipSeconds * 48000), 1.1 / 32768) + 1e-6);
}

TEST_F(MixerFollowsTheTimeline, ABigGapJumps) {
  StepAndRenderGap(1600);
  Step(30);  // a second without rendering (the app was busy)
  double gap = StepAndRenderGap(1600);
  EXPECT_LT(std::abs(gap), 0.003);
}

TEST_F(Mixer, OutputDataAndSpectrumAreWhatTheSourcePlayed) {
  eng::AudioSource* s = MakeSource(Sine(1500, 1.0));  // 1500 Hz: the centre of bin 32 of 512
  s->volume = 0.5f;
  Audio().Group("Effects").SetFloat("Volume", -6);
  s->output = &Audio().Group("Effects");
  s->Play();
  std::vector<float> out = Left(StepAndRender(3));
  std::vector<float> played(1000);
  s->GetOutputData(played.data(), 1000);
  const float group_gain = std::pow(10.0f, -6 / 20.0f);
  for (int i = 0; i < 1000; ++i) ASSERT_NEAR(played[i] * group_gain, out[out.size() - 1000 + i], 1e-5) << i;

  std::vector<float> spectrum(512);
  s->GetSpectrumData(spectrum.data(), 512);
  auto peak = std::max_element(spectrum.begin(), spectrum.end());
  EXPECT_EQ(peak - spectrum.begin(), 32);
  EXPECT_NEAR(*peak, 0.25f, 0.01f);  // the source's own level, before the group
  EXPECT_LT(spectrum[20], 0.001f);

  std::vector<float> odd(100, 1);
  s->GetSpectrumData(odd.data(), 100);
  EXPECT_EQ(Peak(odd), 0);
  EXPECT_TRUE(log.Contains("Spectrum of speaker not taken: 100 bins"));

  s->Stop();
  StepAndRender(6);
  s->GetOutputData(played.data(), 1000);
  EXPECT_EQ(Peak(played), 0);  // silent since
}

}  // namespace
