// A seeded random finger over each scene for a while: presses, drags and releases anywhere, the soap
// pop-up included. Nothing may crash, and the close button still leaves with the house given back.
#include <gtest/gtest.h>

#include <random>

#include "bathroom/bathroom_fixture.h"
#include "state/value_manager.h"

namespace bath_test {
namespace {

class RandomFinger : public BathroomTest {};

TEST_F(RandomFinger, EverySceneSurvivesItAndStillClosesCleanly) {
  struct Case {
    const char* scene;
    const char* close;
  };
  for (Case c : {Case{"Bathroom", "BathCloseButton"}, Case{"Teeths", "TeethCloseButton"},
                 Case{"Toilet", "ToiletCloseButton"}}) {
    SCOPED_TRACE(c.scene);
    FreshStart();
    OpenHouseInBathroom();
    SetMeter(2, 5);  // the toilet stays open long enough
    Pet().EdLeafs(true);
    ValueManager::instance->SetDirty(true);
    E().LoadScene(c.scene, eng::LoadMode::Additive);
    StepSeconds(0.5);

    std::mt19937 rng(7);
    std::uniform_real_distribution<float> across(0.02f, 0.98f), down(0.08f, 0.98f);
    for (int touch = 0; touch < 40 && E().IsSceneLoaded(c.scene); ++touch) {
      eng::Vec2 at{across(rng), down(rng)};
      Press(at);
      for (int f = 0; f < 8; ++f) {
        at = {std::clamp(at.x + across(rng) * 0.2f - 0.1f, 0.0f, 1.0f),
              std::clamp(at.y + down(rng) * 0.2f - 0.1f, 0.0f, 1.0f)};
        MoveTo(at);
      }
      Release(at);
      Step(3);
    }
    StepSeconds(1);
    // A soap panel the finger opened covers the close button, as it would for a player.
    for (const char* panel_close : {"SoapBuyClose", "SoapPopUpClose"})
      if (Shown(panel_close)) {
        Tap(panel_close);
        StepSeconds(0.6);
      }
    if (E().IsSceneLoaded(c.scene)) {
      Tap(c.close);
      StepSeconds(1);
    }
    EXPECT_FALSE(E().IsSceneLoaded(c.scene));
    EXPECT_FALSE(ValueManager::IsInBath);
    EXPECT_FALSE(ValueManager::isInToilet);
    EXPECT_TRUE(Shown("HUD"));
  }
}

}  // namespace
}  // namespace bath_test
