// The rope swing's rules: which anchor a press takes, what a press plans ahead, what a release, a bounce,
// a coin and a hazard do, where the finger is the game's, and how far the world reaches.
#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "stickman/swing_fixture.h"

namespace {

using swing_test::State;

class Rules : public swing_test::SwingTest {
 public:
  // The game's own sound `i` plays on one of its sources.
  bool Playing(int i) {
    for (const auto& ref : Game().Sources)
      if (eng::AudioSource* s = ref.get();
          s && s->clip && s->clip == Game().ListOfSounds[i] && s->IsPlaying())
        return true;
    return false;
  }
};

TEST_F(Rules, APressAndARelease) {
  struct Case {
    const char* what;
    std::function<void(Rules&)> play;
    std::function<void(Rules&)> check;
  };
  // Each row first acts, then checks. An ASSERT that fails inside a lambda leaves only that
  // lambda, so the row's check still runs.
  const Case cases[] = {
      {"with no anchor registered a press frees the player and plans ahead, with no rope",
       [](Rules& t) {
         // The start anchor is the only one registered at this point. The step after its removal
         // lets it leave the set, which the count of 0 confirms.
         t.E().Remove(t.Game().StartPosAnchor->Children()[0]);
         t.Step();
         ASSERT_EQ(t.Anchors().Count(), 0);
         t.Press();
       },
       [](Rules& t) {
         EXPECT_EQ(t.Body().body_type, eng::BodyType2D::Dynamic);
         EXPECT_FALSE(t.ThePlayer().OnRope());
         EXPECT_EQ(t.Game().PlannedAnchorsTo(), 3 * StickmanManager::kAnchorGap);
       }},
      {"of two anchors at the same distance the first registered is taken",
       [](Rules& t) {
         t.E().Remove(t.Game().StartPosAnchor->Children()[0]);
         const eng::Vec3 p = t.ThePlayer().Object().Position();
         // Offsets of (-200, 300) and (200, 300) are equally far, about 360.6 units. HangAnchor
         // steps a frame each time, so the left one is registered before the right one exists.
         AnchorComponent& first = t.HangAnchor(p.x - 200, p.y + 300);
         t.HangAnchor(p.x + 200, p.y + 300);
         t.Press();
         EXPECT_TRUE(first.IsAttachedToUser(t.ThePlayer()));
       },
       [](Rules& t) { EXPECT_TRUE(t.ThePlayer().OnRope()); }},
      {"a release without a rope does nothing",
       [](Rules& t) {
         t.E().Remove(t.Game().StartPosAnchor->Children()[0]);
         t.Step();
         t.Release();
       },
       [](Rules& t) {
         EXPECT_EQ(t.Body().body_type, eng::BodyType2D::Kinematic) << "still hanging at the start";
         EXPECT_EQ(Player::counter, 0);
       }},
      {"a press and its release in one frame: the rope goes on the next frame",
       [](Rules& t) {
         // Both events arrive in the same frame, yet the rope is still there when it ends. The
         // release takes effect one step later, and only then does the counter rise.
         t.QuickTap();
         EXPECT_TRUE(t.ThePlayer().OnRope());
         t.Step();
       },
       [](Rules& t) {
         EXPECT_FALSE(t.ThePlayer().OnRope());
         EXPECT_EQ(Player::counter, 1);
       }},
      {"the rope stays while the finger is down and goes with it",
       [](Rules& t) {
         t.Press();
         t.StepSeconds(0.5);
         EXPECT_TRUE(t.ThePlayer().OnRope());
         t.Release();
       },
       [](Rules& t) { EXPECT_FALSE(t.ThePlayer().OnRope()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Player::counter is static and the rows expect exact counts, so each row needs a new start.
    FreshStart();
    EnterAndPlay();
    c.play(*this);
    c.check(*this);
  }
}

TEST_F(Rules, EachPressPlansThreeOfEachSeriesFromItsOwnLastX) {
  EnterAndPlay();
  Press();
  Release();
  Press();
  Release();
  // Two presses of three each make six places per series: anchors to 4200, ground to 6600, coins
  // to 6000.
  EXPECT_EQ(Game().PlannedAnchorsTo(), 6 * 700.0f);
  EXPECT_EQ(Game().PlannedGroundTo(), 6 * 1100.0f);
  EXPECT_EQ(Game().PlannedCoinsTo(), 6 * 1000.0f);
  // Made as they come near the camera: in order, at their series' places.
  std::vector<float> anchors;
  for (const eng::ObjectRef& row : Game().AnchorPositions)
    for (eng::GameObject* a : row->Children()) anchors.push_back(a->Position().x);
  // Anchors are gathered row by row, not by x, so they are sorted before comparing.
  std::sort(anchors.begin(), anchors.end());
  // Planned places become objects only within 250 + 1500 = 1750. 700 and 1400 qualify and 2100
  // does not; likewise only the first ground piece at 1100 and the first coin at 1000 exist.
  EXPECT_EQ(anchors, (std::vector<float>{700, 1400})) << "the camera's reach is 250 + 1500";
  ASSERT_EQ(Game().LiveGround(), 1);
  EXPECT_EQ(Game().GroundPos->Children()[0]->Position().x, 1100);
  EXPECT_EQ(Game().LiveCoins(), 1);

  // A continue starts the anchors and the ground over; the coins go on from their last x.
  Game().PlayAgain();
  Step();
  Press();
  EXPECT_EQ(Game().PlannedAnchorsTo(), 3 * 700.0f);
  EXPECT_EQ(Game().PlannedGroundTo(), 3 * 1100.0f);
  // Six coin places from before the continue plus three from this press, while the other two
  // series count three again.
  EXPECT_EQ(Game().PlannedCoinsTo(), 9 * 1000.0f);
  EXPECT_EQ(Game().LiveAnchors(), 3) << "the start anchor and two ahead, none left from before";
}

TEST_F(Rules, OnlyPressesDuringARunCount) {
  EnterGame();
  // Read before the press, since entering the game may already have planned something.
  const float planned = Game().PlannedAnchorsTo();
  Press({0.5f, 0.3f});
  StepSeconds(0.3);
  Release({0.5f, 0.3f});
  EXPECT_EQ(Player::counter, 0) << "the start screen";
  EXPECT_EQ(Game().PlannedAnchorsTo(), planned);

  Tap("PlayButton");
  StepSeconds(0.5);
  Press();
  Release();
  Tap("PauseButton");
  StepSeconds(0.3);
  ASSERT_EQ(RunState(), State::PauseMeny);
  const eng::Vec3 at = ThePlayer().Object().Position();
  for (int i = 0; i < 3; ++i) {
    Press({0.2f, 0.7f});
    StepSeconds(0.2);
    Release({0.2f, 0.7f});
  }
  // The 1 comes from the press and release before the pause; the three taps during it add nothing.
  // The plan likewise stays at one press, 3 * 700 = 2100.
  EXPECT_EQ(Player::counter, 1) << "nothing read while paused";
  EXPECT_EQ(Game().PlannedAnchorsTo(), 3 * 700.0f);
  EXPECT_FALSE(ThePlayer().OnRope());
  EXPECT_EQ(ThePlayer().Object().Position(), at) << "the world is still";
}

TEST_F(Rules, AnAnchorTouchingTheSweeperLeavesTheSetWithItsRope) {
  EnterAndPlay();
  Press();
  Step();
  ASSERT_TRUE(ThePlayer().OnRope());
  const int before = Anchors().Count();
  eng::GameObject* sweeper = Object("AnchorSweeper");
  eng::GameObject& start = *Game().StartPosAnchor->Children()[0];
  // Only x is changed, which puts the anchor at the sweeper without waiting for the run to move
  // along. The reference must not be used after the steps below, as the anchor is then gone.
  start.SetPosition({sweeper->Position().x, start.Position().y, 0});
  StepSeconds(0.2);
  EXPECT_EQ(Anchors().Count(), before - 1);
  EXPECT_EQ(Game().LiveAnchors(), before - 1);
  EXPECT_FALSE(ThePlayer().OnRope()) << "its rope went with it";

  // The set holds only live anchors across a reload of the scene.
  E().LoadScene("Flying Fruit", eng::LoadMode::Replace);
  StepSeconds(1);
  // Anchors of the replaced scene that were still in the set would make its count larger than the
  // number of live ones.
  EXPECT_EQ(Anchors().Count(), Game().LiveAnchors());
}

TEST_F(Rules, ABouncePadPushesAsFarAtThirtyAndSixtyFramesASecond) {
  float gained[2];
  const double rates[2] = {30, 60};
  for (int i = 0; i < 2; ++i) {
    FreshStart();
    EnterAndPlay();
    Press();
    Release();
    // The player dropped straight onto the first pad, from just above it.
    eng::GameObject* pad = Game().GroundPos->Children()[0]->Children()[0];
    // Cleared so that any forward speed measured later comes from the pad alone; the player then
    // falls straight down at 200.
    Body().SetVelocity({});
    ThePlayer().Object().SetPosition({pad->Position().x - 60, pad->Position().y + 70, 0});
    Body().SetVelocity({0, -200});
    eng::FrameInput in;
    in.dt = 1 / rates[i];
    // Half a second at either rate: 15 frames at 30 a second, 30 frames at 60. A push that grew
    // with the number of frames would differ far beyond the 1% allowed below.
    const int frames = static_cast<int>(rates[i] * 0.5);
    float best = 0;
    for (int f = 0; f < frames; ++f) {
      E().Step(in);
      // The peak is kept, not the last value, as the speed may drop again after the leap.
      best = std::max(best, Body().Velocity().x);
    }
    gained[i] = best;
  }
  EXPECT_GT(gained[0], 500) << "a leap forward";
  EXPECT_NEAR(gained[1], gained[0], gained[0] * 0.01f);
}

TEST_F(Rules, ACoinPaysOnceAndAHazardEndsTheRunWithTheBodyStill) {
  EnterAndPlay();
  Press();
  Release();
  eng::GameObject* coin = nullptr;
  for (const eng::ObjectRef& row : Game().CoinInstaPos)
    if (!row->Children().empty()) coin = row->Children()[0];
  ASSERT_NE(coin, nullptr);
  // A reference that turns false once the object is gone. The plain pointer can't be tested for
  // that.
  const eng::ObjectRef caught(coin);
  // Kinematic keeps the body on the coin instead of letting it fall away; it is made dynamic again
  // below so that it can drop onto the spikes.
  Body().body_type = eng::BodyType2D::Kinematic;
  ThePlayer().Object().SetPosition(coin->Position());
  StepSeconds(0.2);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
  EXPECT_FALSE(caught) << "the coin went";
  EXPECT_TRUE(Playing(StickmanManager::kSoundCoin));
  EXPECT_EQ(Object("ScoreText")->Get<eng::Text>()->text, std::to_string(Game().CollectPoints));

  Body().body_type = eng::BodyType2D::Dynamic;
  eng::GameObject* spikes = Object("Spikes");
  ThePlayer().Object().SetPosition({spikes->Position().x, spikes->Position().y + 80, 0});
  Body().SetVelocity({0, -300});
  StepSeconds(0.5);
  EXPECT_TRUE(StickmanManager::OverGame);
  EXPECT_EQ(Body().body_type, eng::BodyType2D::Static);
  EXPECT_TRUE(Playing(StickmanManager::kSoundLost));
  EXPECT_EQ(RunState(), State::GameOver);
  // Still one coin's worth: the coin paid once, and losing the run took nothing away.
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
}

// Ten minutes of rapid presses with the player carried on at a steady speed: objects come and go, their
// number stays flat, and the positions far out keep their precision.
TEST_F(Rules, TenMinutesOfRapidPressesHoldABoundedWorld) {
  EnterAndPlay();
  Press();
  Release();
  // A kinematic body keeps its set speed, so neither gravity nor a rope ends the run early.
  Body().body_type = eng::BodyType2D::Kinematic;
  Body().SetVelocity({1500, 0});
  ThePlayer().Object().SetPosition({0, 0, 0});
  int after_a_minute = 0, most = 0;
  for (int second = 0; second < 600; ++second) {
    for (int i = 0; i < 5; ++i) {
      Press();
      Step(2);
      Release();
      Step(3);
    }
    // The first minute lets the world fill up. Later seconds are compared with this count, and 8
    // more objects are allowed for what happens to be near the camera.
    if (second == 60) after_a_minute = SceneObjects();
    if (second > 60) most = std::max(most, SceneObjects());
  }
  // Still in the playing state, so the counts come from a live run and not from a stopped one.
  EXPECT_EQ(RunState(), State::EnterPanel);
  EXPECT_GT(ThePlayer().Object().Position().x, 800000);
  EXPECT_LE(most, after_a_minute + 8) << "flat";
  EXPECT_LE(Anchors().Count(), 8);
  EXPECT_LE(Game().LiveGround() + Game().LiveCoins(), 8);
  EXPECT_GT(MiniGameControl::Points, 0) << "coins on the way were caught";
}

}  // namespace
