// A visit to Bubble Blast from the house, as a player makes it: the toy box, the game's tile, chains
// that score, a selector whose pops wait out a pause, a press on the pause button over a bubble, the
// end of the steps, a continue paid once, the timeout, and the way back to the launcher.
#include <nlohmann/json.hpp>

#include "bubble_blast/bubble_fixture.h"
#include "services/ads.h"

namespace {

using bubble_test::kSelector;
using eng::GameObject;
using State = MiniGameControl::MiniGmEnums;

constexpr float kTouch = 0.76f;

class Visit : public bubble_test::BubbleTest {
 protected:
  nlohmann::ordered_json Report() {
    nlohmann::ordered_json game;
    Game().Report(game);
    return game;
  }
  // Drawn, the line runs through the chain; released, it goes while the bubbles pop.
  void ChainOfThree(int color, float y) {
    GameObject* first = Place(color, -kTouch, y);
    Press(*first);
    MoveTo(*Place(color, 0, y));
    MoveTo(*Place(color, kTouch, y));
    EXPECT_EQ(Game().Line->points.size(), 3u);
    Release();
    Step();
    EXPECT_TRUE(Game().PopsPending());
    EXPECT_TRUE(Game().Line->points.empty());
    StepSeconds(0.5);
  }
};

TEST_F(Visit, FromTheToyBoxToTheBoardAndBackPaidOnce) {
  prefs->SetInt("Coins", 100);
  OpenFromTheToyBox();
  ASSERT_TRUE(Shown("BubbleSplash"));
  EXPECT_EQ(Ads::CurrectMiniGame, 1);
  Tap("PlayButton");
  StepSeconds(0.5);
  ASSERT_EQ(RunState(), State::EnterPanel);
  ClearBoard();

  // Three chains of three: the ninth bubble removed scores.
  ChainOfThree(0, -2);
  ChainOfThree(1, -1);
  EXPECT_EQ(MiniGameControl::Points, 0);
  ChainOfThree(2, 0);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
  EXPECT_EQ(Object("ScoreText")->Get<eng::Text>()->text, std::to_string(Game().CollectPoints));
  EXPECT_EQ(Game().Steps(), 7);

  // A selector's pops wait out the pause, then finish.
  for (int k = 0; k < BubbleBlastManager::kColors; ++k)
    for (int i = 0; i < 6; ++i) Place(k, -1.2f + 0.6f * k, -2.1f + kTouch * i);
  Draw({Place(kSelector, 0, 2.7f)});
  StepSeconds(0.1);
  Tap("PauseButton");
  StepSeconds(0.2);
  ASSERT_EQ(RunState(), State::PauseMeny);
  const nlohmann::ordered_json paused = Report();
  EXPECT_GT(paused["pending"].get<int>(), 0);
  StepSeconds(5);
  EXPECT_EQ(Report(), paused) << "nothing moved, popped or scored during the pause";
  Tap("ResumeButton");
  StepSeconds(1.5);
  EXPECT_EQ(Report()["pending"], 0);
  EXPECT_EQ(Game().Steps(), 6);

  // A press on the pause button over a bubble opens the menu and draws nothing.
  GameObject* under = Place(0, 1.55f, 3.55f);
  Tap("PauseButton");
  StepSeconds(0.2);
  EXPECT_FALSE(under->Get<BubbleControl>()->Collected);
  EXPECT_TRUE(Game().ListOfBubbles.empty());
  Tap("ResumeButton");
  StepSeconds(0.5);

  // The last step; a continue paid once, however fast the second tap comes.
  Game().StepAd(1 - Game().Steps());
  ChainOfThree(3, 2.7f);
  StepSeconds(2);
  ASSERT_EQ(RunState(), State::GameOver);
  const int coins = PrefsSave::Coins;
  Tap("PayContinueButton");
  Tap("PayContinueButton");
  StepSeconds(0.5);
  EXPECT_EQ(PrefsSave::Coins, coins - Game().HowMuchCoins);
  EXPECT_EQ(RunState(), State::EnterPanel);
  EXPECT_EQ(Game().Steps(), 10);

  // Out of steps again; the countdown runs out, pays the score and starts the game afresh.
  Game().StepAd(-10);
  StepSeconds(2);
  ASSERT_EQ(RunState(), State::GameOver);
  const int points = MiniGameControl::Points;
  StepSeconds(12);
  ASSERT_TRUE(Shown("BubbleSplash"));
  EXPECT_EQ(PrefsSave::Coins, coins - Game().HowMuchCoins + points);
  EXPECT_EQ(Ads::HowMuchPoints, points);

  Tap("CloseButton");
  StepSeconds(2);
  EXPECT_EQ(E().ActiveSceneName(), "Main");
  EXPECT_TRUE(Shown("BubbleBlastTile")) << "the house reopens on the launcher";
  EXPECT_EQ(PrefsSave::Coins, coins - 30 + points) << "paid exactly once";
  EXPECT_EQ(Ads::HowMuchPoints, 0) << "read by the task board's result check";
  EXPECT_EQ(Ads::CurrectMiniGame, -1);
}

}  // namespace
