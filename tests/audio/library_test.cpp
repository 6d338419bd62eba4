// Clip libraries from sounds/libraries.json, loaded lazily.
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/audio/clip_library.h"

namespace {

using audio_test::MakeWav;
using audio_test::WavLayout;

// Gives each test a running engine and a list of four libraries: Eat has a missing clip in the
// middle, Odd has refused names and a reversed pitch range, Broken has text where the list of
// clips belongs, and Later names a clip that has no file.
class ClipLibraries : public audio_test::AudioTest {
 protected:
  void SetUp() override {
    // The base class starts the engine, so the overrides below arrive after start-up. They still
    // count because the list is not read until a library is asked for.
    AudioTest::SetUp();
    auto tone = [](int, int) { return 0.1; };
    assets.overrides["sounds/libraries.json"] = R"([
      {"name": "Eat", "clips": ["test_eat_a", "test_missing", "test_eat_b"], "min_pitch": 0.9, "max_pitch": 1.2},
      {"name": "Odd", "clips": ["../../secrets", "test_eat_a", 7], "min_pitch": 1.3, "max_pitch": 0.7},
      {"name": "Broken", "clips": "test_eat_a"},
      {"name": "Later", "clips": ["test_later"], "min_pitch": 1, "max_pitch": 1}
    ])";
    assets.overrides["sounds/test_eat_a.wav"] = MakeWav(WavLayout{}, tone);
    // Stereo, unlike test_eat_a, so a test can tell from the channel count which clip sits in a
    // slot.
    assets.overrides["sounds/test_eat_b.wav"] = MakeWav(WavLayout{.channels = 2, .rate = 22050}, tone);
  }
};

TEST_F(ClipLibraries, LoadsALibraryByNameKeepingEveryClipAtItsIndex) {
  auto eat = Audio().Library("Eat");
  ASSERT_TRUE(eat);
  EXPECT_EQ(eat->name, "Eat");
  EXPECT_FLOAT_EQ(eat->min_pitch, 0.9f);
  EXPECT_FLOAT_EQ(eat->max_pitch, 1.2f);
  // The size is that of the list in the JSON, not the number of clips that loaded.
  ASSERT_EQ(eat->clips.size(), 3u);
  ASSERT_TRUE(eat->clips[0]);
  EXPECT_EQ(eat->clips[0]->Name(), "test_eat_a");
  EXPECT_FALSE(eat->clips[1]);  // missing: an empty slot, so the game's index 2 is still test_eat_b
  ASSERT_TRUE(eat->clips[2]);
  EXPECT_EQ(eat->clips[2]->Channels(), 2);
  EXPECT_TRUE(log.Contains("Sound not loaded: sounds/test_missing.wav is missing"));
  // Kept: the same library and the same clips as LoadClip gives.
  EXPECT_EQ(Audio().Library("Eat"), eat);
  // Compares pointers: libraries and LoadClip hand out the same clip object.
  EXPECT_EQ(Audio().LoadClip("sounds/test_eat_a.wav"), eat->clips[0]);
}

// The clip of Later has no file, so trying to read it leaves a log line. That line is how the test
// sees when the read happens.
TEST_F(ClipLibraries, LoadsOnlyWhatIsAskedFor) {
  // Nothing is read at start-up; a library's clips are read when it is first asked for.
  EXPECT_FALSE(log.Contains("test_later"));
  Audio().Library("Eat");
  EXPECT_FALSE(log.Contains("test_later"));
  // A library whose only clip is missing is still returned, with an empty slot.
  EXPECT_FALSE(Audio().Library("Later")->clips[0]);
  EXPECT_TRUE(log.Contains("Sound not loaded: sounds/test_later.wav is missing"));
}

TEST_F(ClipLibraries, RefusesNamesThatAreNotPlainFileNamesAndBrokenEntries) {
  // A refused name costs only its own slot. The library still loads and test_eat_a keeps index 1.
  auto odd = Audio().Library("Odd");
  ASSERT_TRUE(odd);
  ASSERT_EQ(odd->clips.size(), 3u);
  EXPECT_FALSE(odd->clips[0]);
  EXPECT_TRUE(odd->clips[1]);
  EXPECT_FALSE(odd->clips[2]);
  EXPECT_TRUE(log.Contains("Odd: refused clip name ../../secrets"));
  EXPECT_TRUE(log.Contains("Odd: refused clip name 7"));
  EXPECT_FLOAT_EQ(odd->min_pitch, 0.7f);  // a reversed range is put the right way round
  EXPECT_FLOAT_EQ(odd->max_pitch, 1.3f);

  // Here the entry itself is malformed, so the whole library is left out, unlike Odd.
  EXPECT_FALSE(Audio().Library("Broken"));
  EXPECT_TRUE(log.Contains("left out a library without name, clips, min_pitch and max_pitch"));
  EXPECT_FALSE(Audio().Library("Nowhere"));
  EXPECT_TRUE(log.Contains("Clip library Nowhere is not listed in sounds/libraries.json"));
}

TEST_F(ClipLibraries, ABrokenListIsLoggedOnceAndGivesNoLibraries) {
  for (const char* json : {"", "{\"name\": \"Eat\"}", "[{\"name\": "}) {
    SCOPED_TRACE(json);
    // The engine is restarted for each text because a list, once read, is kept. The new text has
    // to be in place before the first Library call.
    Stop();
    log.lines.clear();
    assets.overrides["sounds/libraries.json"] = json;
    Start();
    EXPECT_FALSE(Audio().Library("Eat"));
    // Asked a second time on purpose: the count below must still be 1.
    EXPECT_FALSE(Audio().Library("Eat"));
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& line) {
                              return line ==
                                     "Clip libraries (sounds/libraries.json): not a JSON list of libraries";
                            }),
              1);
  }
}

}  // namespace
