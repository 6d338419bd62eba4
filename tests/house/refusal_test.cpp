// Refused taps in the real house: each answers with a punch of the object, the refusal sound and, where
// the reason is not plain, a short text near the object; and care shows what it gained.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/scene_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"
#include "engine/ui/text.h"
#include "house/house_notes.h"
#include "rooms/kitchen/food_manager.h"
#include "services/sound_manager.h"
#include "state/value_manager.h"

namespace {

constexpr int kKitchen = 1, kBathroom = 2, kBedroom = 3;

class RefusalTest : public scene_test::SceneTest {
 protected:
  bool Heard(int sound) const {
    SoundManager* sounds = SoundManager::instance.get();
    const auto& clips = sounds->GlobalSounds->ListOfSounds;
    return std::any_of(sounds->ListOfSources.begin(), sounds->ListOfSources.end(), [&](const auto& source) {
      return source->clip && source->clip == clips.at(sound) && source->IsPlaying();
    });
  }
  std::string Note(const std::string& name) {
    eng::GameObject* note = E().Find(name);
    eng::Text* text = note ? note->Get<eng::Text>() : nullptr;
    return text ? text->text : std::string();
  }
  void SetMeter(int m, float value) { ValueManager::instance->RoomValues[m].Valuee = value; }
};

TEST_F(RefusalTest, EachRefusedTapPunchesTheObjectSoundsAndSaysWhy) {
  struct Case {
    const char* what;
    std::function<void()> prepare;  // up to the tap
    const char* tapped;
    const char* punched;
    const char* text;  // "" for none
  };
  auto go = [this](const char* room) {
    return [this, room] {
      Tap(room);
      StepSeconds(1);
    };
  };
  const Case cases[] = {
      {"toilet not needed", go("BathroomButton"), "Toilet", "Toilet", "Not yet"},
      {"food too dear",
       [&] {
         go("KitchenButton")();
         Tap("ShopButton");
         StepSeconds(1);
         FoodManager::instance->GoToCaseSuper(0, 0);  // the shop opens on a page drawn at random
         StepSeconds(1);
         PrefsSave::Coins = 4;
       },
       "ShopItem0", "ShopItem0", "Need 5 coins"},
      {"furniture too dear",
       [&] {
         Tap("ArrangeButton");
         StepSeconds(1);
         Tap("SofaClass");
         StepSeconds(0.5);
         Tap("ArrowRight");
         PrefsSave::Coins = 0;
         PrefsSave::Diamonds = 0;
       },
       "BuyButton", "BuyButton", "Need "},
      {"too hungry to sleep",
       [&] {
         go("BedroomButton")();
         SetMeter(kKitchen, 15);
       },
       "LightSwitch", "LightSwitch", "Too hungry"},
      {"needs the toilet before sleeping",
       [&] {
         go("BedroomButton")();
         SetMeter(kBathroom, 20);
       },
       "LightSwitch", "LightSwitch", "Needs the toilet first"},
      {"not sleepy",
       [&] {
         go("BedroomButton")();
         SetMeter(kBedroom, 100);
       },
       "LightSwitch", "LightSwitch", "Not sleepy"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    StartHouse();
    c.prepare();
    Tap(c.tapped);
    eng::GameObject* punched = E().Find(c.punched);
    ASSERT_NE(punched, nullptr);
    EXPECT_TRUE(E().Tweens().IsTweening(punched));
    EXPECT_TRUE(Heard(game::kRefusalSound));
    EXPECT_EQ(Note("RefusalNote").rfind(c.text, 0), 0u) << Note("RefusalNote");
  }
}

TEST_F(RefusalTest, AGainRisesFromItsMeterByWhatTheMeterReallyRose) {
  const std::pair<float, const char*> cases[] = {{50, "+10"}, {95, "+5"}, {100, ""}};
  StartHouse();
  for (auto [before, shown] : cases) {
    SCOPED_TRACE(before);
    SetMeter(kKitchen, before);
    game::RaiseMeter(kKitchen, 10);
    EXPECT_EQ(Note("GainNote"), shown);
    StepSeconds(2);  // the note has faded away
  }
}

TEST_F(RefusalTest, AVisitToTheToiletShowsItsGainBackInTheBathroom) {
  StartHouse();
  Tap("BathroomButton");
  StepSeconds(1);
  SetMeter(kBathroom, 10);
  Tap("Toilet");
  StepSeconds(1);
  ASSERT_TRUE(E().IsSceneLoaded("Toilet"));
  for (int i = 0; i < 30 * 60 && E().IsSceneLoaded("Toilet"); ++i) Step();
  ASSERT_FALSE(E().IsSceneLoaded("Toilet"));
  const int gain = static_cast<int>(std::lround(ValueManager::instance->RoomValues[kBathroom].Valuee - 10));
  const std::string note = Note("GainNote");
  ASSERT_EQ(note.substr(0, 1), "+");
  EXPECT_EQ(std::stoi(note.substr(1)), gain);
}

}  // namespace
