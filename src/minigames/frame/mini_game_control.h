// The frame every mini-game runs in: the run state the games read, the run's score and its payout, and
// the panels over the game (in-game bar, pause menu, game-over panel with its countdown and continue,
// loading panel). Each game's manager makes the panel set from its template at activation.
//
// What the frame guarantees every game:
// - the world is frozen (time scale 0) whenever the run state is not EnterPanel; the game's own scale
//   (SetTimeScale) is kept apart and multiplied in, so a resume gives it back;
// - the frame's own waits are on real time;
// - each panel button acts once while its transition runs, a game-over is continued once, a refused
//   pay tap answers (punch, sound, "Need N coins") and spends nothing;
// - a video continue holds the countdown and both continue buttons until its answer (or a timeout),
//   and an answer that comes after the panel has gone revives nothing;
// - the score reaches the wallet exactly once per visit.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "engine/engine.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/text.h"

class MiniGameManager;

class MiniGameControl : public eng::Component {
 public:
  enum class MiniGmEnums : int32_t { None, EnterPanel, PauseMeny, GameOver, InProcess, Loading };

  static constexpr double kVideoAnswerSeconds = 30;     // real seconds a video continue holds the panel
  static constexpr int kCountdownFrom = 10;             // the countdown's first number
  static constexpr eng::Vec2 kPlayButtonAt{0, -560};    // the frame's start-screen play button, canvas units
  static constexpr eng::Vec2 kHintFromPlay{120, -140};  // the start hint's finger, below the play button

  // --- class-wide -------------------------------------------------------------------------------
  static eng::Ref<MiniGameControl> instance;
  static MiniGmEnums CurrectMini;  // run state, read by every game
  static int32_t Points;           // score of this visit not yet paid out

  // --- editor fields ----------------------------------------------------------------------------
  eng::ObjectRef Tutorial;                     // the frame's hint beside the start screen
  eng::ObjectRef EnterGamePanel;               // the in-game bar (pause button, score)
  eng::ObjectRef PauseMeny;                    // the pause menu
  eng::Ref<eng::Text> ScoreTxt2;               // the pause menu's score line
  eng::ObjectRef GameOverPanel;                // the game-over panel
  eng::Ref<eng::Text> ScoreTxt;                // its score line
  eng::Ref<eng::Text> CoinHowMuch;             // price of a paid continue
  eng::Ref<eng::Text> Count10;                 // the countdown
  eng::Ref<eng::Text> RefusalTxt;              // "Need N coins" after a refused pay tap (hidden until then)
  std::array<eng::ObjectRef, 2> Buttons;       // [0] shown without a rewarded video, [1] with one
  eng::ObjectRef PayButton;                    // punched when a pay tap is refused
  eng::ObjectRef NoVideoButton;                // Buttons[0]'s face: punched when tapped
  eng::ObjectRef VideoWait;                    // "Waiting for the video...", shown while one is awaited
  eng::Ref<eng::CanvasGroup> ContinueButtons;  // the continue buttons: greyed while a video is awaited
  std::string NameOfGame;                      // the game's scene: selects the manager the frame calls
  int32_t HowMuchCoins = 50;                   // coin price of a paid continue (set by the manager)
  eng::ObjectRef LoadingPanel;                 // shown while the house loads
  eng::ObjectRef CircleLoading;                // the spinner inside it
  bool IsStar = false;                         // pay the score in stars instead of coins

  // --- operations (panel buttons, game managers, the host's answer) -------------------------------
  void EnterGameED(bool i);
  void PauseMenyED(bool i);
  void Close();
  void GameOverED(bool i, float timer);
  void PayToContinue(bool i);
  void NoVideo();          // the video button's grey face: no video is ready
  void CollectContinue();  // a watched video's answer: continues only the game-over that asked for it
  void EDLoading(bool i);
  void SetPrefs(int i);
  void SavePrefs();

  // The game's own time scale (slow motion, 0 while a hint shows); the engine runs at this times the
  // frame's freeze.
  static void SetTimeScale(double scale);
  static double GameTimeScale();

  // The live manager whose scene is NameOfGame, or nullptr.
  MiniGameManager* Manager() const;
  bool VideoPending() const { return video_pending_; }
  bool Busy() const { return busy_; }  // a panel transition runs

  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnRemove() override;
  std::span<const eng::MessageEntry> Messages() const override;

 private:
  void SetState(MiniGmEnums state);
  void BackKey();
  static void ApplyTimeScale();
  bool PlayedOnTop() const;
  void PointHintAtPlay() const;
  void ShowScoreOn(const eng::Ref<eng::Text>& label, const std::string& prefix) const;
  void ContinueRun();
  void Refuse(const std::string& why, const eng::ObjectRef& button);
  eng::Routine Enter(bool i, bool isSound);
  eng::Routine Closee();
  eng::Routine WaitPause(bool i);
  eng::Routine WaitGameOver(bool i, float timer);
  eng::Routine StartCount();

  bool busy_ = false;           // a panel transition runs: the panel buttons wait for it
  bool video_pending_ = false;  // a video continue was asked for and not yet answered
  double video_asked_at_ = 0;   // real time of that request
};

const char* ToString(MiniGameControl::MiniGmEnums state);  // "None", "EnterPanel", ...
