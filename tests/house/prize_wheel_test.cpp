// The prize wheel in the real house: the sector drawn at opening, the spin, the prize paid once and the
// wheel at rest showing what was paid; the gift video that leads to it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "content/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewards/spinner_control.h"
#include "rooms/kitchen/food_scriptable.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"

namespace {

using What = EnumControl::What;

struct Balances {
  int64_t coins, diamonds, feast_boxes, pizzas;
  bool operator==(const Balances&) const = default;
};

class PrizeWheelTest : public scene_test::SceneTest {
 protected:
  SpinnerControl& Wheel() { return *SpinnerControl::instance; }
  Balances Now() {
    const auto& food = FoodScriptable::Shared()->FoodCollection;
    return {PrefsSave::Coins, PrefsSave::Diamonds, food.at(37).HowMuch, food.at(41).HowMuch};
  }
  // The sector whose prize stands straight above the hub: the one under the pointer.
  eng::GameObject* SectorUnderPointer() {
    eng::GameObject* hub = Object("Wheel");
    for (int j = 0; j < 8; ++j) {
      eng::GameObject* prize = hub->FindDescendant("Sector" + std::to_string(j))->FindChild("Prize");
      const eng::Vec3 d = prize->Position() - hub->Position();
      if (d.y > 0 && std::abs(d.x) < 0.05f * d.y) return prize->Parent();
    }
    return nullptr;
  }
  // What the sector shows, as the change it promises.
  Balances Shows(eng::GameObject* sector, Balances from) {
    const eng::Sprite& picture = sector->FindChild("Prize")->Get<eng::Image>()->sprite;
    const auto& pictures = Wheel().ListOfSprites;
    eng::GameObject* amount = sector->FindChild("Amount");
    const int n = amount ? std::stoi(amount->Get<eng::Text>()->text) : 0;
    if (picture == pictures[0]) from.coins += n;
    if (picture == pictures[1]) from.diamonds += n;
    if (picture == pictures[2]) ++from.feast_boxes;
    if (picture == pictures[3]) ++from.pizzas;
    return from;
  }
  void SpinToRest() {
    Tap("SpinButton");
    StepSeconds(3.5);
  }
};

TEST_F(PrizeWheelTest, EverySectorRestsUnderThePointerShowingThePrizePaid) {
  StartHouse();
  std::array<bool, 8> seen{};
  for (int opening = 0;
       opening < 200 && !std::all_of(seen.begin(), seen.begin() + 7, [](bool b) { return b; }); ++opening) {
    Wheel().SpinnerED(1);
    StepSeconds(0.5);
    const int sector = SpinnerControl::WhatCollect;
    ASSERT_GE(sector, 0);
    ASSERT_LT(sector, 7);
    if (seen[sector]) continue;
    seen[sector] = true;
    SCOPED_TRACE(sector);
    EXPECT_EQ(SectorUnderPointer()->Name(), "Sector" + std::to_string(sector));  // shown before the spin
    const Balances before = Now();
    SpinToRest();
    // Sectors 0..6 pay prizes 7, 0, ..., 5.
    EXPECT_EQ(SpinnerControl::WhatCollect, sector == 0 ? 7 : sector - 1);
    eng::GameObject* rest = SectorUnderPointer();
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->Name(), "Sector" + std::to_string(sector));
    EXPECT_EQ(Now(), Shows(rest, before));
    EXPECT_FALSE(Shown("SpinButton"));
    EXPECT_TRUE(Shown("SpinnerPanel"));  // left open for the player to close
  }
  for (int s = 0; s < 7; ++s) EXPECT_TRUE(seen[s]) << s;
}

TEST_F(PrizeWheelTest, EachSectorButTheLastIsDrawnOneTimeInSeven) {
  StartHouse();
  std::array<int, 8> drawn{};
  constexpr int kOpenings = 7000;
  for (int i = 0; i < kOpenings; ++i) {
    Wheel().SetRotateControl();
    ++drawn[SpinnerControl::WhatCollect];
  }
  for (int s = 0; s < 7; ++s) EXPECT_NEAR(drawn[s], kOpenings / 7, 120) << s;
  EXPECT_EQ(drawn[7], 0);  // so prize 6 is never won
}

TEST_F(PrizeWheelTest, AClosingDuringTheSpinPaysExactlyOnceAndFreesTheHouse) {
  StartHouse();
  Wheel().SpinnerED(1);
  StepSeconds(0.5);
  const Balances before = Now();
  eng::GameObject* promised = SectorUnderPointer();
  Tap("SpinButton");
  Wheel().SpinIt();        // a second tap before the button hides
  Tap("PrizeWheelClose");  // before the wheel even starts turning
  StepSeconds(4);
  EXPECT_EQ(Now(), Shows(promised, before));
  EXPECT_FALSE(Shown("SpinnerPanel"));
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_FALSE(UIManager::InUI);
}

TEST_F(PrizeWheelTest, OneGiftVideoOpensTheWheelOnceAndAClosedOneFreesTheHouse) {
  StartHouse();
  auto gift_watched = [this] { E().SendMessage("Ads", "VideoEndedGood", std::string("Gift")); };
  auto reports = [this] {
    int n = 0;
    for (const auto& [method, arg] : host.calls) n += method == "FlurryCall2" && arg == "VideoEnded***Gift";
    return n;
  };
  Ads::IHaveWW = true;  // the gift shows with a video ready
  RoomManager::instance->GoToRoom(0);
  StepSeconds(0.5);
  Tap("Gift");
  StepSeconds(0.6);
  EXPECT_EQ(host.Count("ShowVideo"), 1);
  // Closed before its end, the video answers nothing: the house must answer again.
  EXPECT_EQ(EnumControl::CurrectState, What::None);
  EXPECT_FALSE(UIManager::InUI);

  gift_watched();
  EXPECT_TRUE(Shown("SpinnerPanel"));
  EXPECT_EQ(EnumControl::CurrectState, What::UI);
  StepSeconds(0.5);  // popped in
  Tap("PrizeWheelClose");
  StepSeconds(1);
  ASSERT_FALSE(Shown("SpinnerPanel"));
  gift_watched();  // a second report for the one request
  EXPECT_FALSE(Shown("SpinnerPanel"));
  EXPECT_EQ(reports(), 2);
}

}  // namespace
