// Clips: made in code, read and written, and read from WAV files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "audio_test_support.h"
#include "engine/audio/wav_decoder.h"

namespace {

using audio_test::MakeWav;
using audio_test::WavLayout;
using eng::AudioClip;

TEST(AudioClip, KnowsItsSizeAndRefusesOnesTheMixerCannotPlay) {
  auto clip = AudioClip::Create("beep", 22050, 2, 44100);
  EXPECT_EQ(clip->Name(), "beep");
  EXPECT_EQ(clip->Samples(), 22050);
  EXPECT_EQ(clip->Channels(), 2);
  EXPECT_EQ(clip->SampleRate(), 44100);
  EXPECT_DOUBLE_EQ(clip->Length(), 0.5);
  EXPECT_EQ(clip->Data().size(), 44100u);
  EXPECT_THROW(AudioClip::Create("empty", 0, 1, 48000), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("surround", 10, 6, 48000), std::invalid_argument);
  EXPECT_THROW(AudioClip::Create("no rate", 10, 1, 0), std::invalid_argument);
}

TEST(AudioClip, SetDataThenGetDataGivesTheSamplesBackAndWrapsAtTheEnd) {
  auto clip = AudioClip::Create("talk", 4, 2, 16000);
  // Eighths and sixteenths: a 16-bit sample holds them exactly.
  auto s = [](std::vector<float> v) {
    for (float& x : v) x /= 16;
    return v;
  };
  ASSERT_TRUE(clip->SetData(1, s({1, 2, 3, 4, 5, 6})));  // frames 1..3
  std::vector<float> all(8);
  ASSERT_TRUE(clip->GetData(0, all));
  EXPECT_EQ(all, s({0, 0, 1, 2, 3, 4, 5, 6}));

  // A recording running past the end goes on at the start, as into a looping clip.
  ASSERT_TRUE(clip->SetData(3, s({7, 8, 9, 10})));
  std::vector<float> wrapped(4);
  ASSERT_TRUE(clip->GetData(3, wrapped));
  EXPECT_EQ(wrapped, s({7, 8, 9, 10}));
  ASSERT_TRUE(clip->GetData(0, all));
  EXPECT_EQ(all, s({9, 10, 1, 2, 3, 4, 7, 8}));

  // Outside the clip, or not whole frames: refused, nothing touched.
  std::vector<float> out(2, -1);
  EXPECT_FALSE(clip->GetData(4, out));
  EXPECT_FALSE(clip->GetData(-1, out));
  EXPECT_FALSE(clip->SetData(0, std::vector<float>{1}));
  EXPECT_EQ(out, (std::vector<float>{-1, -1}));
  ASSERT_TRUE(clip->GetData(0, all));
  EXPECT_EQ(all[0], 9.0f / 16);

  // Kept as 16-bit: beyond -1..1 is clipped, a NaN is silence.
  ASSERT_TRUE(clip->SetData(0, std::vector<float>{3, -3, NAN, 0.5f}));
  ASSERT_TRUE(clip->GetData(0, out = std::vector<float>(4)));
  EXPECT_EQ(out, (std::vector<float>{32767.0f / 32768, -1, 0, 0.5f}));
}

TEST(WavDecoder, ReadsEveryFormatTheSynthAndRecordersWrite) {
  struct Case {
    uint16_t format, channels;
    uint32_t rate;
    uint16_t bits;
    float tolerance;  // one step of the format
  };
  const Case cases[] = {
      {1, 1, 44100, 8, 1 / 127.0f},    {1, 2, 22050, 8, 1 / 127.0f}, {1, 1, 44100, 16, 1 / 32767.0f},
      {1, 2, 48000, 16, 1 / 32767.0f}, {1, 1, 8000, 24, 1e-6f},      {1, 2, 96000, 32, 1e-6f},
      {3, 1, 44100, 32, 1e-7f},        {3, 2, 11025, 32, 1e-7f},     {0xFFFE, 2, 48000, 16, 1 / 32767.0f},
  };
  // A different ramp on each side, so a swap of channels shows.
  auto sample = [](int frame, int channel) { return (channel ? -0.9 : 0.9) * (frame % 50 - 25) / 25.0; };
  for (const Case& c : cases) {
    SCOPED_TRACE("format " + std::to_string(c.format) + ", " + std::to_string(c.bits) + " bits, " +
                 std::to_string(c.channels) + " channels");
    WavLayout layout{c.format, c.channels, c.rate, c.bits, 120};
    eng::WavResult wav = eng::DecodeWav(MakeWav(layout, sample), "tone");
    ASSERT_TRUE(wav.clip) << wav.problem;
    EXPECT_EQ(wav.problem, "");
    EXPECT_EQ(wav.clip->Name(), "tone");
    EXPECT_EQ(wav.clip->Channels(), c.channels);
    EXPECT_EQ(wav.clip->SampleRate(), static_cast<int>(c.rate));
    EXPECT_EQ(wav.clip->Samples(), 120);
    for (int f = 0; f < 120; ++f)
      for (int ch = 0; ch < c.channels; ++ch)
        // Kept as 16-bit: finer formats to within one 16-bit step.
        ASSERT_NEAR(wav.clip->Data()[f * c.channels + ch] * AudioClip::kScale, sample(f, ch),
                    1.5 * std::max(c.tolerance, 1 / 32767.0f))
            << f;
  }
}

TEST(WavDecoder, SkipsOtherChunksAndTheirPadding) {
  std::string wav = MakeWav(WavLayout{}, [](int, int) { return 0.5; });
  // A LIST chunk of odd size (padded to even) between fmt and data.
  std::string list = std::string("LIST") + std::string("\x03\x00\x00\x00", 4) + "abc" + std::string(1, '\0');
  wav.insert(12 + 8 + 16, list);
  eng::WavResult result = eng::DecodeWav(wav, "x");
  ASSERT_TRUE(result.clip) << result.problem;
  EXPECT_EQ(result.clip->Samples(), 100);
  EXPECT_NEAR(result.clip->Data()[99] * AudioClip::kScale, 0.5, 1e-4);
}

TEST(WavDecoder, MalformedFilesGiveNoClipAndSayWhy) {
  const std::string good = MakeWav(WavLayout{}, [](int, int) { return 0.25; });
  auto with = [&](size_t at, std::string bytes) {
    std::string s = good;
    s.replace(at, bytes.size(), bytes);
    return s;
  };
  auto u16 = [](uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; };
  const size_t fmt = 20;  // where the fmt chunk's body starts
  struct Case {
    const char* what;
    std::string bytes;
    const char* problem;
  };
  const Case cases[] = {
      {"empty", "", "not a RIFF WAVE"},
      {"text", "hello, this is not a sound at all", "not a RIFF WAVE"},
      {"cut in the header", good.substr(0, 16), "no fmt chunk"},
      {"cut in the fmt chunk", good.substr(0, 30), "broken fmt chunk"},
      {"no data chunk", good.substr(0, 36), "no data chunk"},
      {"fmt chunk too short", with(16, std::string("\x08\x00\x00\x00", 4)), "broken fmt chunk"},
      {"fmt chunk longer than the file", with(16, std::string("\xFF\xFF\xFF\x7F", 4)), "broken fmt chunk"},
      {"compressed", with(fmt, u16(2)), "neither PCM nor float"},
      {"six channels", with(fmt + 2, u16(6)), "6 channels"},
      {"no channels", with(fmt + 2, u16(0)), "0 channels"},
      {"rate zero", with(fmt + 4, std::string(4, '\0')), "sample rate 0"},
      {"12-bit", with(fmt + 14, u16(12)), "12-bit PCM"},
      {"16-bit float", with(fmt, u16(3)), "16-bit float"},
      {"block size wrong", with(fmt + 12, u16(3)), "block size 3"},
      {"data before fmt", std::string("RIFF....WAVE") + "data" + std::string("\x02\x00\x00\x00", 4) + "ab",
       "data before"},
      {"no samples", good.substr(0, 40) + std::string(4, '\0'), "no samples"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    eng::WavResult wav = eng::DecodeWav(c.bytes, "broken");
    EXPECT_FALSE(wav.clip);
    EXPECT_NE(wav.problem.find(c.problem), std::string::npos) << wav.problem;
  }
}

TEST(WavDecoder, DataCutShortKeepsTheWholeFramesThatAreThere) {
  std::string wav = MakeWav(WavLayout{}, [](int, int) { return 0.25; });
  wav.resize(wav.size() - 51);  // 100 frames of 2 bytes, cut to 74.5
  eng::WavResult result = eng::DecodeWav(wav, "cut");
  ASSERT_TRUE(result.clip);
  EXPECT_EQ(result.clip->Samples(), 74);
  EXPECT_NE(result.problem.find("cut short"), std::string::npos);
}

class LoadClip : public audio_test::AudioTest {};

TEST_F(LoadClip, LoadsFromTheAssetsOnceAndLogsWhatCannotBeLoaded) {
  assets.overrides["sounds/test_click.wav"] = MakeWav(WavLayout{}, [](int, int) { return 0.1; });
  assets.overrides["sounds/test_broken.wav"] = "RIFF and nothing else";
  auto click = Audio().LoadClip("sounds/test_click.wav");
  ASSERT_TRUE(click);
  EXPECT_EQ(click->Name(), "test_click");
  EXPECT_EQ(Audio().LoadClip("sounds/test_click.wav"), click);  // the same clip, not a copy

  EXPECT_FALSE(Audio().LoadClip("sounds/test_broken.wav"));
  EXPECT_TRUE(log.Contains("Sound sounds/test_broken.wav not loaded: not a RIFF WAVE file"));
  EXPECT_FALSE(Audio().LoadClip("sounds/test_nowhere.wav"));
  EXPECT_TRUE(log.Contains("Sound not loaded: sounds/test_nowhere.wav is missing"));

  // A failed load is remembered: asked again, it gives nothing without a second line.
  size_t lines = log.lines.size();
  EXPECT_FALSE(Audio().LoadClip("sounds/test_nowhere.wav"));
  EXPECT_EQ(log.lines.size(), lines);
}

TEST_F(LoadClip, OverTheByteBudgetTheClipsNobodyHoldsGoLeastRecentlyAskedFirst) {
  auto tone = [](int, int) { return 0.1; };
  for (const char* name : {"a", "b", "c"})
    assets.overrides[std::string("sounds/") + name + ".wav"] = MakeWav(WavLayout{.frames = 1000}, tone);
  const size_t clip = 2000;  // 1000 frames of 16-bit mono
  Audio().SetClipByteBudget(2 * clip);

  auto held = Audio().LoadClip("sounds/a.wav");  // held, as a source holds its clip
  Audio().LoadClip("sounds/b.wav");
  Audio().LoadClip("sounds/a.wav");  // asked again: b is now the oldest
  EXPECT_EQ(Audio().ClipBytes(), 2 * clip);
  Audio().LoadClip("sounds/c.wav");
  EXPECT_EQ(Audio().ClipBytes(), 2 * clip);  // b went, not the held a
  EXPECT_EQ(Audio().LoadClip("sounds/a.wav"), held);
  EXPECT_FALSE(log.Contains("over their budget"));

  // Every clip held and over the budget: they stay, and one line says so while it lasts.
  std::vector<std::shared_ptr<eng::AudioClip>> all;
  for (const char* name : {"a", "b", "c"})
    all.push_back(Audio().LoadClip(std::string("sounds/") + name + ".wav"));
  EXPECT_EQ(Audio().ClipBytes(), 3 * clip);
  EXPECT_TRUE(log.Contains("Sounds over their budget: 6000 bytes in use, 4000 allowed"));
  size_t lines = log.lines.size();
  Audio().SetClipByteBudget(clip);
  EXPECT_EQ(log.lines.size(), lines);
  all.clear();
  held.reset();
  Audio().SetClipByteBudget(clip);
  EXPECT_EQ(Audio().ClipBytes(), clip);
  ASSERT_TRUE(Audio().LoadClip("sounds/a.wav"));  // loads again from the file
}

}  // namespace
