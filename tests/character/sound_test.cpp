// The house sounds and the pet's voice: which source plays, in which order, and silence when switched off.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "character/character_audio.h"
#include "character/object_play_sound.h"
#include "character/particle_sound.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/render/particle_system.h"
#include "pet_fixture.h"
#include "rooms/playground/playground_hooks.h"
#include "screens/ui_manager.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"

namespace pet_test {
namespace {

// Fixture that gives the pet scene a SoundManager with three sources. The tests call the static
// PlayGlobal or the member functions, then read the sources back by index to see which one was
// chosen.
class SoundTest : public PetTest {
 protected:
  void SetUp() override {
    PetTest::SetUp();
    sounds_ = E().Spawn({"Sounds",
                         [](eng::GameObject& o) {
                           auto* sounds = o.Add<SoundManager>();
                           // The loops over `s < 3` and the cut-off test count on exactly three
                           // sources, so change them together.
                           for (int i = 0; i < 3; ++i)
                             sounds->ListOfSources.push_back(o.Add<eng::AudioSource>());
                           sounds->GlobalSounds = AudioScriptable::Load(o.GetEngine(), "GlobalSounds");
                           sounds->BathroomSounds = AudioScriptable::Load(o.GetEngine(), "BathroomSounds");
                         }})
                  ->Get<SoundManager>();
  }
  CharacterAudio& Voice() { return *Pet().Object().Get<CharacterAudio>(); }
  eng::AudioSource& Source(int s) { return *sounds_->ListOfSources.at(s); }
  const std::shared_ptr<eng::AudioClip>& Global(int i) { return sounds_->GlobalSounds->ListOfSounds.at(i); }
  // The loudest sample the mixer renders over the next frames.
  float Loudest(int frames = 6) {
    // Starting from 0 and taking absolute values makes true silence come out as exactly 0, which
    // the switch test compares without a tolerance.
    float peak = 0;
    // The block holds twice the count handed to Render below, so the two numbers must change
    // together.
    std::vector<float> block(2 * 1600);
    for (int f = 0; f < frames; ++f) {
      Step();
      E().Audio().Render(block.data(), 1600);
      for (float v : block) peak = std::max(peak, std::fabs(v));
    }
    return peak;
  }
  eng::Ref<SoundManager> sounds_;
};

TEST_F(SoundTest, WithEverySourceBusyTheFirstIsCutOff) {
  // No frame runs between these calls, so no clip can finish: they fill sources 0, 1 and 2 in that
  // order.
  SoundManager::PlayGlobal(0);
  SoundManager::PlayGlobal(1);
  SoundManager::PlayGlobal(2);
  for (int s = 0; s < 3; ++s) EXPECT_EQ(Source(s).clip, Global(s));
  // A fourth sound finds no free source. It takes source 0 with its own clip and volume, while
  // sources 1 and 2 keep theirs.
  SoundManager::PlayGlobal(5, 0, 0.6f);
  EXPECT_EQ(Source(0).clip, Global(5));
  EXPECT_FLOAT_EQ(Source(0).volume, 0.6f);
  EXPECT_EQ(Source(1).clip, Global(1));
  EXPECT_EQ(Source(2).clip, Global(2));
  // Pitch varies within the list's limits, so the test checks the range and not one value.
  EXPECT_GE(Source(0).pitch, sounds_->GlobalSounds->MinPitch);
  EXPECT_LE(Source(0).pitch, sounds_->GlobalSounds->MaxPitch);
}

TEST_F(SoundTest, ABadIndexPlaysNothing) {
  // One index lies past the end and one before the start; neither may throw or start a source.
  SoundManager::PlayGlobal(99);
  sounds_->PlayBathroom(-1, 0);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(Source(s).IsPlaying());
}

TEST_F(SoundTest, TheRandomLinesPlayInTurn) {
  // The flag is static and holds these lines back when false, so the test sets it itself.
  TeeterPlayGround::IsPossible = true;
  // A copy is shortened, so the list the voice was given keeps its full length.
  auto three = std::make_shared<AudioScriptable>(*Voice().RandomSound);
  three->ListOfSounds.resize(3);
  Voice().RandomSound = three;
  std::vector<std::shared_ptr<eng::AudioClip>> played;
  for (int i = 0; i < 4; ++i) {
    Voice().PlayRandomSound();
    // FreeSource is read after the call because it then names the source that the line was played
    // on.
    played.push_back(Voice().AudioSrc.at(Voice().FreeSource)->clip);
    Voice().StopAll();
  }
  const auto& clips = three->ListOfSounds;
  // The turn advances before the pick: from 0 it goes to 1, then 2, wraps to 0 and reaches 1
  // again. Four plays of three clips are needed to see the wrap.
  EXPECT_EQ(played, (std::vector{clips[1], clips[2], clips[0], clips[1]}));
}

TEST_F(SoundTest, TheRandomLinesWaitForTheSeesaw) {
  TeeterPlayGround::IsPossible = false;
  Voice().PlayRandomSound();
  // A refused call must not use up a turn, so the counter stays where it was.
  EXPECT_EQ(Voice().lastone, 0);
  for (const auto& source : Voice().AudioSrc) EXPECT_FALSE(source->IsPlaying());
}

TEST_F(SoundTest, GuardedLinesLogTheirBadIndex) {
  auto three = std::make_shared<AudioScriptable>(*Voice().Eat);
  // With three clips left, index 5 is sure to be out of range.
  three->ListOfSounds.resize(3);
  Voice().Eat = three;
  Voice().PlayEat(5);
  for (const auto& source : Voice().AudioSrc) EXPECT_FALSE(source->IsPlaying());
  // The three methods word their messages differently, down to the capital in "Sound" and "sound",
  // so these checks depend on the exact log text.
  EXPECT_TRUE(log.Contains("What: 5"));
  Voice().PlaySleep(9);
  EXPECT_TRUE(log.Contains("Sound: 9"));
  Voice().PlayWcGo(9);
  EXPECT_TRUE(log.Contains("sound: 9"));
}

TEST_F(SoundTest, AnOpenScreenSilencesTheVoiceOnly) {
  UIManager::InUI = true;
  Voice().PlayNormal(0);
  EXPECT_FALSE(Voice().AudioSrc[0]->IsPlaying());
  SoundManager::PlayGlobal(0);
  EXPECT_TRUE(Source(0).IsPlaying());
}

TEST_F(SoundTest, WithTheSoundSwitchOffNothingIsHeard) {
  eng::GameObject* thing = E().Spawn({"Thing", [](eng::GameObject& o) {
                                        o.Add<eng::AudioSource>();
                                        o.Add<ObjectPlaySound>();
                                      }});
  auto* own = thing->Get<ObjectPlaySound>();
  // The clip list is filled before the object's first frame, which comes with the Step below.
  own->ListOfClips = {Global(0)};
  Step();  // its first frame takes its source

  // The same four calls run with the switch off and then on, so the flag is the only difference
  // between the two halves.
  auto play_everything = [&] {
    SoundManager::PlayGlobal(0);
    sounds_->PlayBathroom(0, 0);
    Voice().PlayNormal(0);
    own->PlaySound(0);
  };
  // The silent half has to come first: a source keeps its clip after playing, and the empty-clip
  // check below would then fail.
  PrefsSave::IsSound = false;
  play_everything();
  EXPECT_EQ(Loudest(), 0);
  for (int s = 0; s < 3; ++s) EXPECT_FALSE(Source(s).clip) << "no source was even chosen";

  PrefsSave::IsSound = true;
  play_everything();
  // Hearing something here shows that the zero above came from the switch and not from a mixer
  // that renders nothing.
  EXPECT_GT(Loudest(), 0.01f);
  EXPECT_GE(own->AudioSrc->pitch, 1.0f);
  EXPECT_LE(own->AudioSrc->pitch, 1.1f);
}

TEST_F(SoundTest, AParticleEffectRestartsItsSoundWithEachCycle) {
  eng::GameObject* fx = E().Spawn({"Bubbles", [](eng::GameObject& o) {
                                     auto* ps = o.Add<eng::ParticleSystem>();
                                     // With cycles of one second, the stop comes at about 0.5 s,
                                     // the silent check at 0.8 s and the restart check at 1.1 s,
                                     // just past the cycle's end.
                                     ps->duration = 1;
                                     ps->looping = true;
                                     o.Add<eng::AudioSource>()->clip =
                                         o.GetEngine().Audio().LoadClip("sounds/music_house.wav");
                                     o.Add<ParticleSound>();
                                   }});
  auto* source = fx->Get<eng::AudioSource>();
  Step();
  EXPECT_TRUE(source->IsPlaying());
  StepSeconds(0.5);
  // Stopped by hand, so that playing again can only come from the effect's new cycle.
  source->Stop();
  StepSeconds(0.3);
  EXPECT_FALSE(source->IsPlaying()) << "mid-cycle it is left alone";
  StepSeconds(0.3);
  EXPECT_TRUE(source->IsPlaying()) << "the next cycle starts it again";
}

}  // namespace
}  // namespace pet_test
