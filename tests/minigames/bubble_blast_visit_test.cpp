// A visit to Bubble Blast from the house, as a player makes it: the launcher, a chain, a colour selector
// paused in the middle of its pops, a press that begins on the pause button, a paid continue tapped
// twice, the end of the run and the return to the house.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "bubble_blast/bubble_visit.h"
#include "engine/ui/text.h"
#include "minigames/bubble_blast/bubble_blast_manager.h"
#include "minigames/frame/mini_game_control.h"
#include "services/ads.h"
#include "state/prefs_save.h"

namespace {

using State = MiniGameControl::MiniGmEnums;

class BubbleBlastVisit : public bubble_test::BubbleVisit {
 protected:
  std::vector<BubbleControl*> Bubbles() {
    std::vector<BubbleControl*> out;
    if (eng::GameObject* board = Game().Board())
      for (eng::GameObject* child : board->Children())
        if (auto* b = child->Get<BubbleControl>(); b && !b->Popped() && child->ActiveInHierarchy())
          out.push_back(b);
    return out;
  }

  // Three normal bubbles of one colour, each touching one before it, or none.
  std::optional<std::vector<BubbleControl*>> ChainOfThree() {
    const std::vector<BubbleControl*> all = Bubbles();
    auto near = [](BubbleControl* a, BubbleControl* b) {
      const eng::Vec3 p = a->Object().LocalPosition(), q = b->Object().LocalPosition();
      return std::hypot(p.x - q.x, p.y - q.y) <= BubbleBlastManager::kLinkDistance * 0.95f;
    };
    for (BubbleControl* a : all)
      for (BubbleControl* b : all)
        for (BubbleControl* c : all) {
          if (a == b || b == c || a == c || a->IsSpecial() || b->IsSpecial() || c->IsSpecial()) continue;
          if (a->What != b->What || b->What != c->What) continue;
          if (near(a, b) && (near(b, c) || near(a, c))) return std::vector<BubbleControl*>{a, b, c};
        }
    return std::nullopt;
  }

  // The finger down at `from`, through every point in turn, up at the last.
  void Drag(eng::Vec2 from, const std::vector<eng::Vec2>& through) {
    auto event = [&](eng::PointerEvent::Type type, eng::Vec2 at) {
      eng::FrameInput in;
      in.pointer.push_back({type, at, 0});
      Step(1, in);
      Step(2);
    };
    Step();
    event(eng::PointerEvent::Type::Press, from);
    for (eng::Vec2 p : through) event(eng::PointerEvent::Type::Move, p);
    event(eng::PointerEvent::Type::Release, through.empty() ? from : through.back());
  }

  // What a frozen world must keep: steps, score and where every bubble is.
  struct World {
    int steps;
    int points;
    std::vector<eng::Vec3> positions;
    bool operator==(const World&) const = default;
  };
  World Snapshot() {
    World w{Game().Steps(), MiniGameControl::Points, {}};
    for (BubbleControl* b : Bubbles()) w.positions.push_back(b->Object().Position());
    return w;
  }
};

TEST_F(BubbleBlastVisit, FromTheHouseAndBackPaidOnce) {
  prefs->SetInt("Coins", 100);
  OpenFromTheToyBox();
  ASSERT_EQ(E().ActiveSceneName(), "BubbleBlast");
  EXPECT_EQ(Ads::CurrectMiniGame, 1);
  Tap("PlayButton");
  StepSeconds(2);  // the board settles
  ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);

  // A chain of three pops and costs a step.
  std::optional<std::vector<BubbleControl*>> chain = ChainOfThree();
  ASSERT_TRUE(chain) << "the starting board holds a chain of three";
  const int steps = Game().Steps();
  std::vector<eng::Vec2> rest;
  for (size_t i = 1; i < chain->size(); ++i) rest.push_back(ScreenPoint((*chain)[i]->Object()));
  Drag(ScreenPoint((*chain)[0]->Object()), rest);
  StepSeconds(1);
  EXPECT_LE(Game().Steps(), steps - 1 + 9) << "numbers aside, one step spent";
  EXPECT_NE(Game().Steps(), steps);
  EXPECT_EQ(prefs->GetInt("Tutorial1", 0), 1) << "the first release ended the game's hint, under its index";

  // A press that begins on the pause button and runs over a chain draws nothing.
  chain = ChainOfThree();
  ASSERT_TRUE(chain);
  const World before_press = Snapshot();
  std::vector<eng::Vec2> over;
  for (BubbleControl* b : *chain) over.push_back(ScreenPoint(b->Object()));
  Drag(ScreenPoint(*Object("PauseButton")), over);
  StepSeconds(1);
  EXPECT_EQ(Game().Steps(), before_press.steps);
  EXPECT_EQ(Game().ListOfBubbles.size(), 0u);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel) << "released off the button: no pause";

  // The colour selector, paused while its bubbles pop: nothing moves; the resume finishes the pops.
  BubbleControl* selector = nullptr;
  for (BubbleControl* b : Bubbles())
    if (b->IsColorSelector) selector = b;
  ASSERT_NE(selector, nullptr) << "the starting board brings one";
  {
    Drag(ScreenPoint(selector->Object()), {});
    StepSeconds(0.2);
    Tap("PauseButton");
    StepSeconds(0.2);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
    const World paused = Snapshot();
    StepSeconds(5);
    EXPECT_EQ(Snapshot(), paused);
    Tap("ResumeButton");
    StepSeconds(3);
    EXPECT_FALSE(Game().PopsPending());
  }
  EXPECT_GT(MiniGameControl::Points, 0) << "every ninth bubble scores";

  // Out of steps: the game-over panel, a paid continue tapped twice, 10 fresh steps.
  Game().StepAd(-Game().Steps());
  StepSeconds(2);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  const int coins = PrefsSave::Coins, price = MiniGameControl::instance->HowMuchCoins;
  Tap("PayContinueButton");
  MiniGameControl::instance->PayToContinue(true);  // the second tap, a frame later
  StepSeconds(0.5);
  EXPECT_EQ(PrefsSave::Coins, coins - price);
  EXPECT_EQ(Game().Steps(), BubbleBlastManager::kStartSteps);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);

  // The end: the countdown runs out, the score is paid, the game starts afresh; its close goes home.
  Game().StepAd(-Game().Steps());
  StepSeconds(2);
  const int points = MiniGameControl::Points;
  StepSeconds(11.5);
  EXPECT_EQ(PrefsSave::Coins, coins - price + points);
  Tap("CloseButton");
  StepSeconds(2);
  EXPECT_EQ(E().ActiveSceneName(), "Main");
  EXPECT_TRUE(Shown("MiniGameWindow")) << "the house reopens on the launcher";
  EXPECT_EQ(PrefsSave::Coins, coins - price + points) << "paid exactly once";
  EXPECT_EQ(Ads::HowMuchPoints, 0) << "read by the task board's result check";
  EXPECT_EQ(Ads::CurrectMiniGame, -1);
}

}  // namespace
