// Ball Merge's rules, on balls the test puts in the container and on the finger: what merges into what,
// what a top ball gives, the allowance of each level, and where the finger is the game's.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/physics2d/rigid_body_2d.h"
#include "minigames/shooter/shooter_drag.h"
#include "shooter/shooter_fixture.h"

namespace {

using shooter_test::State;
using Sizes = std::array<int, ShooterManager::kSizes>;

constexpr float kFloor = -2.6f;             // the container's floor, world units
constexpr eng::Vec2 kMiddle{0.5f, 0.5f};    // a screen point over the container
constexpr float kScreenToWorld = 4.21875f;  // world units across the screen's width

class Rules : public shooter_test::ShooterTest {};

TEST_F(Rules, WhatTouchingBallsMakeAndWhatATopBallGives) {
  struct Case {
    const char* what;
    std::function<void(Rules&)> place;
    Sizes after;  // released balls by size, 0.4 s on
  };
  const Case cases[] = {
      {"two of one size make one of the next",
       [](Rules& t) {
         t.Place(3, -0.31f, kFloor + 0.32f);
         t.Place(3, 0.31f, kFloor + 0.32f);
       },
       {0, 0, 0, 0, 1}},
      {"three touching make one and leave one: a merging ball is no partner",
       [](Rules& t) {
         for (float x : {-0.5f, 0.0f, 0.5f}) t.Place(2, x, kFloor + 0.26f);
       },
       {0, 0, 1, 1}},
      {"two of different sizes stay as they are",
       [](Rules& t) {
         t.Place(1, -0.23f, kFloor + 0.21f);
         t.Place(2, 0.23f, kFloor + 0.26f);
       },
       {0, 1, 1}},
      {"two size-7 balls make a top ball, which is still there after 0.4 s",
       [](Rules& t) {
         t.Place(7, -0.66f, kFloor + 0.67f);
         t.Place(7, 0.66f, kFloor + 0.67f);
       },
       {0, 0, 0, 0, 0, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    EnterAndPlay();
    c.place(*this);
    StepSeconds(0.4);
    EXPECT_EQ(BySize(), c.after);
    EXPECT_EQ(MiniGameControl::Points, c.after[8] * Game().CollectPoints);
  }
}

TEST_F(Rules, ATopBallScoresAndRefillsAtOnceShowsTheLevelEffectAndGoesAfterAMoment) {
  EnterAndPlay();
  ASSERT_EQ(Game().BallsLeft(), 199);
  Place(7, -0.66f, kFloor + 0.67f);
  Place(7, 0.66f, kFloor + 0.67f);
  for (int i = 0; i < 30 && BySize()[8] == 0; ++i) Step();
  ASSERT_EQ(BySize()[8], 1);
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints);
  EXPECT_EQ(Object("ScoreText")->Get<eng::Text>()->text, std::to_string(Game().CollectPoints));
  EXPECT_EQ(Game().BallsLeft(), 190) << "refilled, not added to";
  EXPECT_TRUE(Playing(ShooterManager::kSoundMerge));
  EXPECT_TRUE(Playing(ShooterManager::kSoundLevel));
  EXPECT_EQ(Object("BallsText")->Get<eng::Text>()->text, "190");
  eng::GameObject* effect = Object("LevelEffect");
  ASSERT_NE(effect, nullptr);
  EXPECT_EQ(effect->Position(), (eng::Vec3{0, 0, 0}));
  StepSeconds(0.7);
  EXPECT_EQ(BySize()[8], 1);
  StepSeconds(0.2);
  EXPECT_EQ(Released().size(), 0u) << "the top ball vanished 0.8 s after it came";
  EXPECT_EQ(MiniGameControl::Points, Game().CollectPoints) << "it scored once";
}

// Every release at one spot: all stay in the container; the 201st ball is shown as the run ends, and a
// continue starts a level with the next allowance, the score kept.
TEST_F(Rules, TheAllowanceOfEachLevelAndTheBallsOfAWholeRunAtOneSpot) {
  struct Case {
    const char* what;
    bool level_first;
    int after_level, after_continue;
  };
  const Case cases[] = {
      {"no level in the first run", false, 199, 189},
      {"a level in the first run", true, 190, 179},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FreshStart();
    prefs->SetInt("Coins", 500);
    EnterAndPlay();
    EXPECT_EQ(Object("BallsText")->Get<eng::Text>()->text, "199") << "once the first ball waits";
    if (c.level_first) {
      Place(7, -0.66f, kFloor + 0.67f);
      Place(7, 0.66f, kFloor + 0.67f);
      StepSeconds(1);
    }
    EXPECT_EQ(Game().BallsLeft(), c.after_level);
    int released = 0;
    while (RunState() == State::EnterPanel && released < 400) {
      TapAt(kMiddle);
      ++released;
      StepSeconds(0.1);
    }
    EXPECT_EQ(released, c.after_level + 1) << "the last ball shown drops too";
    StepSeconds(0.5);
    ASSERT_EQ(RunState(), State::GameOver);
    EXPECT_NE(Game().Waiting(), nullptr) << "the next ball is shown in the dropper as the run ends";
    EXPECT_EQ(Game().BallsLeft(), 0);
    for (ShooterBall* b : Released()) {
      const eng::Vec3 at = b->Object().Position();
      EXPECT_LT(std::abs(at.x), 1.75f) << "inside the walls";
      EXPECT_GT(at.y, kFloor) << "above the floor";
    }
    const int points = MiniGameControl::Points;
    Tap("PayContinueButton");
    StepSeconds(0.5);
    EXPECT_EQ(RunState(), State::EnterPanel);
    EXPECT_EQ(Game().BallsLeft(), c.after_continue);
    EXPECT_EQ(Object("BallsText")->Get<eng::Text>()->text, std::to_string(c.after_continue));
    EXPECT_EQ(Released().size(), 0u) << "a continue clears the container";
    EXPECT_EQ(MiniGameControl::Points, points);
  }
}

TEST_F(Rules, TheDropperKeepsItsOffsetFromTheFingerAndItsReach) {
  EnterAndPlay();
  eng::GameObject& dropper = Dropper();
  Press({0.8f, 0.6f});  // far right of the dropper: it does not jump there
  EXPECT_FLOAT_EQ(dropper.Position().x, 0);
  MoveTo({0.7f, 0.6f});
  EXPECT_NEAR(dropper.Position().x, -0.1f * kScreenToWorld, 1e-4);
  Release();
  StepSeconds(0.2);
  // A press where the dropper is, then out past either side: it stops at its reach.
  Press({0.5f + dropper.Position().x / kScreenToWorld, 0.6f});
  for (float x : {1.0f, 0.95f}) {
    MoveTo({x, 0.6f});
    EXPECT_FLOAT_EQ(dropper.Position().x, ShooterDrag::kReach);
  }
  for (float x : {0.0f, 0.05f}) {
    MoveTo({x, 0.6f});
    EXPECT_FLOAT_EQ(dropper.Position().x, -ShooterDrag::kReach);
  }
  Release();
  StepSeconds(0.2);
  ASSERT_EQ(Released().size(), 2u);
  EXPECT_NEAR(Released()[1]->Object().Position().x, -ShooterDrag::kReach, 0.05f) << "dropped where it hung";
}

TEST_F(Rules, OnlyAReleaseDuringARunDrops) {
  StartHouse();
  RoomManager::instance->GoToMiniGame("Shooter");
  StepSeconds(1.5);
  TapAt(kMiddle);
  StepSeconds(0.3);
  EXPECT_EQ(Game().Waiting(), nullptr) << "the start screen drops nothing";
  EXPECT_EQ(Released().size(), 0u);
  Tap("PlayButton");
  StepSeconds(0.5);
  ASSERT_EQ(Game().BallsLeft(), 199);

  TapAt(kMiddle);  // the release that dismisses the hint drops too
  EXPECT_TRUE(Playing(ShooterManager::kSoundDrop));
  StepSeconds(0.3);
  EXPECT_FALSE(Shown("ShooterHint"));
  EXPECT_EQ(Released().size(), 1u);
  EXPECT_EQ(Game().BallsLeft(), 198);

  Tap("PauseButton");  // a press and release on the pause button
  StepSeconds(0.3);
  ASSERT_EQ(RunState(), State::PauseMeny);
  TapAt(kMiddle);
  Press({0.3f, 0.6f});
  MoveTo({0.1f, 0.6f});
  Release();
  StepSeconds(0.3);
  EXPECT_EQ(Released().size(), 1u) << "nothing dropped on the pause button or while paused";
  EXPECT_EQ(Game().BallsLeft(), 198);
  EXPECT_FLOAT_EQ(Dropper().Position().x, 0) << "the dropper did not move";
  const eng::Vec3 resting = Released()[0]->Object().Position();
  StepSeconds(2);
  EXPECT_EQ(Released()[0]->Object().Position(), resting) << "the world is still";
}

// Ten minutes of rapid drops across the container, each run continued when its balls are out: the
// pile and the effects come and go, the number of objects stays within one container's worth.
TEST_F(Rules, TenMinutesOfRapidDropsHoldABoundedWorld) {
  prefs->SetInt("Coins", 100000);
  EnterAndPlay();
  const int empty = SceneObjects();
  int most = 0, continues = 0;
  for (int tenth = 0; tenth < 6000; ++tenth) {
    if (RunState() == State::GameOver) {
      Tap("PayContinueButton");
      StepSeconds(0.5);
      ++continues;
      continue;
    }
    TapAt({0.3f + 0.04f * static_cast<float>(tenth % 11), 0.6f});
    Step(1);
    most = std::max(most, SceneObjects());
  }
  EXPECT_GE(continues, 5);
  EXPECT_LE(most, empty + 200 * 2 + 40)
      << "at most a level's balls (a ball and its picture) and a few effects";
  for (ShooterBall* b : Released()) EXPECT_LT(std::abs(b->Object().Position().x), 1.75f);
}

TEST_F(Rules, TheSameSeedAndTouchesGiveTheSameRunBitForBit) {
  std::vector<std::tuple<int, float, float>> runs[2];
  for (auto& balls : runs) {
    FreshStart();
    EnterAndPlay();
    for (int i = 0; i < 60; ++i) {
      Press({0.5f, 0.6f});
      MoveTo({0.3f + 0.01f * static_cast<float>(i % 40), 0.6f});
      Release();
      StepSeconds(0.15);
    }
    StepSeconds(1);
    for (ShooterBall* b : Released())
      balls.emplace_back(b->What, b->Object().Position().x, b->Object().Position().y);
    balls.emplace_back(MiniGameControl::Points, static_cast<float>(Game().BallsLeft()), 0.0f);
  }
  EXPECT_GT(runs[0].size(), 10u);
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
