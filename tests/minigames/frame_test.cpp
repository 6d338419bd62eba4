// The frame with a stand-in game, entered from the house as the launcher enters a game: the freeze and
// the game's own time scale, the filtered finger, the exits and what each pays, the paid and the video
// continue.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/engine.h"
#include "game/report.h"
#include "house/room_manager.h"
#include "minigames/frame/frame_panels.h"
#include "minigames/frame/mini_game_control.h"
#include "minigames/frame/mini_game_sound.h"
#include "minigames/stub_game.h"
#include "rewards/mini_game_check_task.h"
#include "services/ads.h"
#include "state/prefs_save.h"

namespace {

using State = MiniGameControl::MiniGmEnums;
using stub::StubManager;

class FrameTest : public scene_test::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    E().RegisterScene(stub::kScene, stub::BuildStubScene);
  }

  // From the house, as a tile of the launcher does, to the settled start screen.
  void EnterStub(int coins = 100) {
    prefs->SetInt("Coins", coins);
    StartHouse();
    Tap("ToyBox");
    StepSeconds(1);
    // As a tile does (the stand-in has none).
    MiniGameCheckTask::SetLastGame(1);
    RoomManager::instance->GoToMiniGame(stub::kScene);
    StepSeconds(1);
    ASSERT_TRUE(Shown("StubSplash"));
  }
  StubManager& Game() { return *StubManager::instance; }
  MiniGameControl& Frame() { return *MiniGameControl::instance; }
  void Play() {
    Tap("StubPlay");
    StepSeconds(0.2);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  }
  void ToGameOver() {
    Game().EndRun();
    StepSeconds(0.6);
    ASSERT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  }
  // The stand-in's world: where the ball is and how far its scaled routine got.
  struct World {
    eng::Vec3 ball;
    int ticks;
    bool operator==(const World&) const = default;
  };
  World Snapshot() { return {Game().Ball->LocalPosition(), Game().ticks}; }
  std::string Text(const std::string& name) { return Object(name)->Get<eng::Text>()->text; }
};

TEST_F(FrameTest, TheWorldStandsStillOutsideARunAndTheGamesScaleComesBack) {
  EnterStub();
  World on_start = Snapshot();
  StepSeconds(2);
  EXPECT_EQ(Snapshot(), on_start) << "the start screen froze nothing";

  Play();
  EXPECT_DOUBLE_EQ(E().Time().scale, 0.5);
  StepSeconds(1);
  World running = Snapshot();
  EXPECT_GT(running.ball.x, on_start.ball.x);
  EXPECT_GT(running.ticks, on_start.ticks);

  Tap("PauseButton");
  StepSeconds(0.2);
  ASSERT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  World paused = Snapshot();
  StepSeconds(3);
  EXPECT_EQ(Snapshot(), paused);

  Tap("ResumeButton");
  StepSeconds(0.4);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_DOUBLE_EQ(E().Time().scale, 0.5) << "the resume gave back the game's own scale";
  StepSeconds(0.5);
  EXPECT_GT(Snapshot().ball.x, paused.ball.x);

  ToGameOver();
  World over = Snapshot();
  StepSeconds(3);
  EXPECT_EQ(Snapshot(), over) << "the game-over panel froze nothing";
}

TEST_F(FrameTest, PanelButtonsActOnceWhileTheirTransitionRuns) {
  EnterStub();
  Play();
  Tap("PauseButton");
  StepSeconds(0.2);
  host.calls.clear();
  // Resume twice, then exit, all within the resume's 0.3 s.
  Tap("ResumeButton");
  Frame().PauseMenyED(false);
  Frame().Close();
  StepSeconds(1);
  EXPECT_EQ(host.Count("ShowInterstitial"), 1);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  EXPECT_EQ(E().ActiveSceneName(), stub::kScene)
      << "the exit after a resume left nobody under the loading panel";

  // Pausing outside a run does nothing.
  ToGameOver();
  Frame().PauseMenyED(true);
  StepSeconds(0.3);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  Game().EndRun();  // a second report opens nothing more
  StepSeconds(1);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
}

TEST_F(FrameTest, TheGameSeesNoPressThatBeganOnTheFramesControls) {
  EnterStub();
  Tap("StubPlay");  // the start screen's button: not a game press
  StepSeconds(0.2);
  Tap("PauseButton");
  StepSeconds(0.2);
  EXPECT_EQ(Game().game_presses, 0);
  Tap("ResumeButton");
  StepSeconds(0.4);

  // A press in the open world reaches the game, in canvas units (the middle of the screen is 0, 0).
  eng::FrameInput in;
  in.pointer.push_back({eng::PointerEvent::Type::Press, {0.5f, 0.75f}, 0});
  Step(1, in);
  EXPECT_EQ(Game().game_presses, 1);
  EXPECT_NEAR(Game().pointer_at.x, 0, 1);
  EXPECT_NEAR(Game().pointer_at.y, -480, 1);
}

TEST_F(FrameTest, TheBackKeyTakesTheScreensOwnWayBack) {
  EnterStub();
  Play();
  auto back = [&](double then) {
    eng::FrameInput in;
    in.keys.push_back(eng::Key::Back);
    Step(1, in);
    StepSeconds(then);
  };
  back(0.2);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::PauseMeny);
  back(0.4);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  ToGameOver();
  back(0.5);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver) << "the countdown decides";
  StepSeconds(11);
  ASSERT_TRUE(Shown("StubSplash"));
  back(1);
  EXPECT_EQ(E().ActiveSceneName(), "Main");
}

// Each way out of a visit, and what reaches the wallet: the score exactly once.
TEST_F(FrameTest, EveryExitPaysTheScoreOnce) {
  struct Case {
    const char* exit;
    int coins_after_exit;  // from 100, with a run that scored 7
    const char* scene_after;
  };
  const Case cases[] = {
      {"pause menu exit", 107, "Main"},
      {"countdown timeout", 107, stub::kScene},
      {"start screen close after the timeout", 107, "Main"},
      {"start screen close before any run", 100, "Main"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exit);
    FreshStart();
    E().RegisterScene(stub::kScene, stub::BuildStubScene);
    EnterStub(100);
    const std::string exit = c.exit;
    if (exit != "start screen close before any run") {
      Play();
      Game().Score(7);
    }
    if (exit == "pause menu exit") {
      const nlohmann::json run = nlohmann::json::parse(game::DumpJson(E(), {}))["minigame"];
      EXPECT_EQ(run["state"], "EnterPanel");
      EXPECT_EQ(run["points"], 7);
      EXPECT_EQ(run["current"], 1);
      Tap("PauseButton");
      StepSeconds(0.2);
      EXPECT_EQ(Text("PauseScore"), "SCORE: 7");
      Tap("ExitButton");
      Tap("ExitButton");
    } else if (exit == "start screen close before any run") {
      Tap("StubClose");
    } else {
      ToGameOver();
      EXPECT_EQ(Text("GameOverScore"), ": 7");
      StepSeconds(11.5);
      ASSERT_TRUE(Shown("StubSplash"));
      if (exit == "start screen close after the timeout") Tap("StubClose");
    }
    StepSeconds(1.5);
    EXPECT_EQ(PrefsSave::Coins, c.coins_after_exit);
    EXPECT_EQ(prefs->GetInt("Coins", 0), c.coins_after_exit) << "stored at once";
    EXPECT_EQ(E().ActiveSceneName(), c.scene_after);
    EXPECT_EQ(MiniGameControl::Points, 0);
    if (E().ActiveSceneName() == "Main") {
      EXPECT_DOUBLE_EQ(E().Time().scale, 1) << "the house is not frozen";
      EXPECT_EQ(Ads::HowMuchPoints, 0) << "read by the task board's result check";
      EXPECT_EQ(Ads::CurrectMiniGame, -1);
      EXPECT_TRUE(Shown("MiniGameWindow")) << "the house reopens on the launcher";
    }
  }
}

// Two runs of one visit, each paid when its countdown runs out: both reach the wallet, and the best of
// them, not their sum, waits for the task board.
TEST_F(FrameTest, TheBestPayoutOfAVisitIsKeptNotTheSum) {
  EnterStub(100);
  for (int points : {7, 3}) {
    Play();
    Game().Score(points);
    ToGameOver();
    StepSeconds(11.5);
    ASSERT_TRUE(Shown("StubSplash"));
  }
  EXPECT_EQ(PrefsSave::Coins, 110);
  EXPECT_EQ(Ads::HowMuchPoints, 7);
}

TEST_F(FrameTest, AGameOfStarsPaysStars) {
  EnterStub(100);
  Frame().IsStar = true;
  const int stars = PrefsSave::Stars;
  Play();
  Game().Score(5);
  Tap("PauseButton");
  StepSeconds(0.2);
  Tap("ExitButton");
  StepSeconds(1.5);
  EXPECT_EQ(PrefsSave::Stars, stars + 5);
  EXPECT_EQ(PrefsSave::Coins, 100);
}

TEST_F(FrameTest, APaidContinueIsPaidOnceAndKeepsTheScore) {
  EnterStub(100);
  Play();
  Game().Score(4);
  ToGameOver();
  host.calls.clear();
  Tap("PayContinueButton");
  Frame().PayToContinue(true);  // a second tap one frame later
  Step();
  Frame().PayToContinue(true);
  StepSeconds(0.5);
  EXPECT_EQ(PrefsSave::Coins, 50);
  EXPECT_EQ(Game().continues, 1);
  EXPECT_EQ(host.Count("ShowInterstitial"), 1);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);
  Game().Score(3);
  ToGameOver();
  EXPECT_EQ(Text("GameOverScore"), ": 7");
}

TEST_F(FrameTest, APayTapWithoutTheCoinsIsRefusedAndTheCountRunsOn) {
  EnterStub(30);
  Play();
  ToGameOver();
  StepSeconds(2.1);
  Tap("PayContinueButton");
  EXPECT_EQ(PrefsSave::Coins, 30);
  EXPECT_EQ(Game().continues, 0);
  EXPECT_EQ(Text("RefusalText"), "Need 50 coins");
  EXPECT_EQ(MiniGameControl::CurrectMini, State::GameOver);
  StepSeconds(1);
  EXPECT_EQ(Text("Countdown"), "8");
}

// The video continue: the panel waits for the answer, one answer revives once, and an answer nobody on
// this panel waits for revives nothing.
TEST_F(FrameTest, AVideoContinueRevivesOnceAndOnlyTheGameOverThatAskedForIt) {
  EnterStub(100);
  E().SendMessage("Ads", "SetVideoTrue", std::string());
  Play();
  ToGameOver();
  ASSERT_TRUE(Shown("VideoContinueButton"));
  Tap("VideoContinueButton");
  EXPECT_EQ(host.Count("ShowVideo"), 1);
  const std::string count = Text("Countdown");
  StepSeconds(15);
  EXPECT_EQ(Text("Countdown"), count) << "the count waits while the video plays";
  EXPECT_TRUE(Shown("VideoWaitText"));
  Tap("PayContinueButton");
  EXPECT_EQ(PrefsSave::Coins, 100) << "the pay button waits too";
  E().SendMessage("Ads", "VideoEndedGood", std::string("MiniGame"));
  E().SendMessage("Ads", "VideoEndedGood", std::string("MiniGame"));
  StepSeconds(0.5);
  EXPECT_EQ(Game().continues, 1);
  EXPECT_EQ(MiniGameControl::CurrectMini, State::EnterPanel);

  for (const char* when : {"after the wait ran out", "on the start screen", "after a paid continue"}) {
    SCOPED_TRACE(when);
    const std::string w = when;
    E().SendMessage("Ads", "SetVideoTrue", std::string());
    if (MiniGameControl::CurrectMini != State::EnterPanel) Play();
    ToGameOver();
    if (w == "after the wait ran out") {
      Tap("VideoContinueButton");
      StepSeconds(MiniGameControl::kVideoAnswerSeconds + 3);
      EXPECT_EQ(Text("Countdown"), "8") << "the count goes on after the wait";
      EXPECT_FALSE(Shown("VideoWaitText"));
    } else if (w == "on the start screen") {
      Tap("VideoContinueButton");
      StepSeconds(MiniGameControl::kVideoAnswerSeconds + 12);
      ASSERT_TRUE(Shown("StubSplash"));
    } else {
      Tap("PayContinueButton");
      StepSeconds(0.5);
    }
    const int continues = Game().continues;
    const State state = MiniGameControl::CurrectMini;
    E().SendMessage("Ads", "VideoEndedGood", std::string("MiniGame"));
    StepSeconds(0.5);
    EXPECT_EQ(Game().continues, continues);
    EXPECT_EQ(MiniGameControl::CurrectMini, state);
    if (w == "after the wait ran out") StepSeconds(12);  // the timeout reloads the game
  }
}

// The games' sound player: each effect on a free source, and the music fading in on real time.
TEST_F(FrameTest, GameSoundsTakeAFreeSourceAndTheMusicFadesInOnRealTime) {
  E().LoadScene(stub::kScene);
  Step();
  MiniGameSound* sounds = minigames::GameSounds(E(), {"ui_pop", "ui_coin"});
  eng::AudioSource* music = sounds->Me.get();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->volume, 0);
  Step();
  MiniGameSound::PlaySound(0, 0);
  MiniGameSound::PlaySound(1, 0);
  MiniGameSound::PlaySound(7, 0);  // not in the list: nothing
  Step();
  EXPECT_EQ(sounds->AudioSrc[0]->clip, sounds->ListOfClips[0]);
  EXPECT_EQ(sounds->AudioSrc[1]->clip, sounds->ListOfClips[1]);
  EXPECT_FALSE(sounds->AudioSrc[2]->IsPlaying());
  MiniGameControl::SetTimeScale(0);
  E().SetTimeScale(0);
  StepSeconds(sounds->NewVolume * MiniGameSound::kFadeSeconds / 2);
  EXPECT_NEAR(music->volume, sounds->NewVolume / 2, 0.01);
  StepSeconds(sounds->NewVolume * MiniGameSound::kFadeSeconds);
  EXPECT_FLOAT_EQ(music->volume, sounds->NewVolume);
}

}  // namespace
