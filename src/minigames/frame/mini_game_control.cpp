#include "minigames/frame/mini_game_control.h"

#include "engine/input/input_router.h"
#include "engine/statics.h"
#include "engine/tween/tween.h"
#include "localization/text_manager.h"
#include "minigames/frame/mini_game_manager.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"

eng::Ref<MiniGameControl> MiniGameControl::instance;
MiniGameControl::MiniGmEnums MiniGameControl::CurrectMini = MiniGameControl::MiniGmEnums::None;
int32_t MiniGameControl::Points = 0;

namespace {

using State = MiniGameControl::MiniGmEnums;

double game_time_scale = 1;  // the game's own scale, without the frame's freeze

eng::StaticReset reset{[] {
  MiniGameControl::instance = {};
  MiniGameControl::CurrectMini = State::None;
  MiniGameControl::Points = 0;
  game_time_scale = 1;
}};

constexpr int kSoundPanel = 0;      // house sound of every panel change
constexpr int kSoundContinue = 5;   // a continue asked for
constexpr int kSoundRefused = 6;    // a pay tap without the coins
constexpr int kSoundGameOver = 22;  // the game-over panel opens
constexpr int kSoundPayout = 23;    // a score reaches the wallet
constexpr double kEnterWait = 0.1, kLeaveWait = 0.3, kPauseWait = 0.1, kCloseWait = 0.4;
constexpr double kSpinSeconds = 1;  // one turn of the loading spinner

void Play(int sound) {
  SoundManager::PlayGlobal(sound, 0, 1);
}

void SetText(const eng::Ref<eng::Text>& label, const std::string& text) {
  if (eng::Text* t = label.get()) t->text = text;
}

}  // namespace

const char* ToString(MiniGameControl::MiniGmEnums state) {
  static constexpr const char* kNames[] = {"None",     "EnterPanel", "PauseMeny",
                                           "GameOver", "InProcess",  "Loading"};
  const auto i = static_cast<size_t>(state);
  return i < std::size(kNames) ? kNames[i] : "?";
}

// --- time -------------------------------------------------------------------------------------------

void MiniGameControl::SetTimeScale(double scale) {
  game_time_scale = scale < 0 ? 0 : scale;
  ApplyTimeScale();
}

double MiniGameControl::GameTimeScale() {
  return game_time_scale;
}

// Outside a run the world is frozen; the game's scale comes back with the run.
void MiniGameControl::ApplyTimeScale() {
  if (!instance || !eng::Engine::HasCurrent()) return;
  eng::Current().SetTimeScale(CurrectMini == State::EnterPanel ? game_time_scale : 0);
}

void MiniGameControl::SetState(MiniGmEnums state) {
  CurrectMini = state;
  ApplyTimeScale();
}

// --- lifecycle --------------------------------------------------------------------------------------

void MiniGameControl::OnCreate() {
  game::RegisterOrRemoveObject(instance, this);
}

void MiniGameControl::OnActivate() {
  if (IsRemoving()) return;
  game_time_scale = 1;  // a new visit starts at the normal speed
  Points = 0;
  StopAllRoutines();
  busy_ = true;  // until the start screen shows
  StartRoutine(Enter(false, false));
  SetState(State::None);
}

// A state written from outside (a game's own close) is frozen or thawed as well.
void MiniGameControl::OnFrame() {
  ApplyTimeScale();
  if (GetEngine().Input().KeyPressed(eng::Key::Back)) BackKey();
  if (eng::CanvasGroup* buttons = ContinueButtons.get()) buttons->interactable = !video_pending_;
  if (eng::GameObject* wait = VideoWait.get(); wait && wait->ActiveSelf() != video_pending_)
    wait->SetActive(video_pending_);
}

// The house (or the scene below) runs at the game's last scale, never frozen by a frame that has gone.
void MiniGameControl::OnRemove() {
  if (MiniGameControl* live = instance.get(); live && live != this) return;
  GetEngine().SetTimeScale(game_time_scale);
}

// The phone's back key does what the screen's own way back does: a run pauses, the pause menu resumes,
// the start screen closes the game.
void MiniGameControl::BackKey() {
  if (CurrectMini == State::EnterPanel || CurrectMini == State::PauseMeny) {
    PauseMenyED(CurrectMini == State::EnterPanel);
  } else if (CurrectMini == State::None && !busy_) {
    if (MiniGameManager* m = Manager()) m->Close();
  }
}

MiniGameManager* MiniGameControl::Manager() const {
  for (MiniGameManager* m : GetEngine().FindComponents<MiniGameManager>())
    if (!m->IsRemoving() && m->SceneName() == NameOfGame) return m;
  return nullptr;
}

bool MiniGameControl::PlayedOnTop() const {
  MiniGameManager* m = Manager();
  return m && m->PlayedOnTop();
}

// --- operations -------------------------------------------------------------------------------------

void MiniGameControl::EnterGameED(bool i) {
  StopAllRoutines();
  busy_ = true;
  StartRoutine(Enter(i, true));
}

void MiniGameControl::PauseMenyED(bool i) {
  // Pause only from a run, resume only from the menu; one action while a panel moves.
  if (busy_ || CurrectMini != (i ? State::EnterPanel : State::PauseMeny)) return;
  busy_ = true;
  StartRoutine(WaitPause(i));
}

void MiniGameControl::Close() {
  if (busy_ || CurrectMini != State::PauseMeny) return;
  if (PlayedOnTop()) {
    Play(kSoundPanel);
    EnterGameED(false);
    if (MiniGameManager* m = Manager()) {
      m->GameOver();
      m->ResetIt(false);
    }
    return;
  }
  busy_ = true;  // for good: the scene goes
  StartRoutine(Closee());
}

void MiniGameControl::GameOverED(bool i, float timer) {
  if (i && CurrectMini != State::EnterPanel) return;  // paused, over or continuing: ignored
  StartRoutine(WaitGameOver(i, timer));
}

void MiniGameControl::PayToContinue(bool i) {
  if (busy_ || video_pending_ || CurrectMini != State::GameOver) return;
  if (i) {
    if (PrefsSave::Coins - HowMuchCoins < 0) {
      std::string why = TextManager::GetText("Need {N} coins");
      if (size_t at = why.find("{N}"); at != std::string::npos)
        why.replace(at, 3, std::to_string(HowMuchCoins));
      Refuse(why, PayButton);
      return;
    }
    bool paid = game::Purchase([&] {
      if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdCoins(-HowMuchCoins);
    });
    if (!paid) {
      Refuse(TextManager::GetText("Could not save, try later"), PayButton);
      return;
    }
    ContinueRun();
    Play(kSoundContinue);
    return;
  }
  video_pending_ = true;
  video_asked_at_ = GetEngine().Time().unscaled_time;
  if (eng::Text* t = RefusalTxt.get()) t->Object().SetActive(false);  // the wait's line takes its place
  Ads::ShowVideo("MiniGame");
  Play(kSoundContinue);
}

void MiniGameControl::NoVideo() {
  if (busy_ || video_pending_ || CurrectMini != State::GameOver) return;
  Refuse(TextManager::GetText("No video right now"), NoVideoButton);
}

// A refused tap answers: the button punches, the refusal sounds, the reason shows; the count runs on.
void MiniGameControl::Refuse(const std::string& why, const eng::ObjectRef& button) {
  Play(kSoundRefused);
  SetText(RefusalTxt, why);
  if (eng::Text* t = RefusalTxt.get()) t->Object().SetActive(true);
  if (eng::GameObject* b = button.get(); b && !GetEngine().Tweens().IsTweening(b))
    GetEngine().Tweens().PunchScale(b, {1.15f, 1.15f, 1}, 0.4).SetRealtime();
}

void MiniGameControl::CollectContinue() {
  if (!video_pending_ || busy_ || CurrectMini != State::GameOver) return;
  video_pending_ = false;
  ContinueRun();
}

void MiniGameControl::ContinueRun() {
  StopAllRoutines();
  busy_ = true;
  StartRoutine(WaitGameOver(false, 0.1f));
  if (MiniGameManager* m = Manager()) m->ContinueGame();
}

void MiniGameControl::EDLoading(bool i) {
  SetState(i ? State::Loading : State::None);
  game::SetActive(LoadingPanel, i);
  if (!i) return;
  if (eng::GameObject* spinner = CircleLoading.get())
    GetEngine()
        .Tweens()
        .Rotate(spinner, {0, 0, 1}, -360, kSpinSeconds)
        .SetEase(eng::Ease::Linear)
        .SetLoops(-1)
        .SetRealtime();
}

void MiniGameControl::SetPrefs(int i) {
  Points += i;
}

void MiniGameControl::SavePrefs() {
  if (Ads::HowMuchPoints < Points) {
    Ads::HowMuchPoints = Points;
    GetEngine().LogLine("PointsMiniGame: " + std::to_string(Points));
  }
  if (Points > 0) Play(kSoundPayout);
  if (PrefsSave* wallet = PrefsSave::instance.get()) {
    if (IsStar)
      wallet->AdStars(Points);
    else
      wallet->AdCoins(Points);
  }
  Points = 0;
}

// The hint follows the game's own play button where it has one (on a start screen filling the canvas).
void MiniGameControl::PointHintAtPlay() const {
  eng::GameObject* hint = Tutorial.get();
  if (!hint) return;
  MiniGameManager* m = Manager();
  eng::GameObject* play = m ? m->PlayButton.get() : nullptr;
  eng::Vec2 at = play ? eng::Vec2{play->LocalPosition().x, play->LocalPosition().y} : kPlayButtonAt;
  hint->SetLocalPosition({at.x + kHintFromPlay.x, at.y + kHintFromPlay.y, 0});
}

void MiniGameControl::ShowScoreOn(const eng::Ref<eng::Text>& label, const std::string& prefix) const {
  SetText(label, prefix + ": " + std::to_string(Points));
}

// --- routines (real time: they run on while the world is frozen) ------------------------------------

eng::Routine MiniGameControl::Enter(bool i, bool isSound) {
  if (i) {
    co_await eng::WaitRealtime(kEnterWait);
    game::SetActive(Tutorial, false);
    game::SetActive(EnterGamePanel, true);
    SetState(State::EnterPanel);
    Play(kSoundPanel);
    busy_ = false;
    co_return;
  }
  if (isSound) Play(kSoundPanel);
  co_await eng::WaitRealtime(kLeaveWait);
  SetState(State::None);
  video_pending_ = false;
  if (MiniGameManager* m = Manager()) m->EDSplash(true);
  for (const eng::ObjectRef& panel : {LoadingPanel, EnterGamePanel, PauseMeny, GameOverPanel})
    game::SetActive(panel, false);
  if (!PlayedOnTop()) {
    PointHintAtPlay();
    game::SetActive(Tutorial, true);
  }
  SavePrefs();
  busy_ = false;
}

eng::Routine MiniGameControl::Closee() {
  EDLoading(true);
  SavePrefs();
  SetTimeScale(1);
  co_await eng::WaitRealtime(kCloseWait);
  GetEngine().LoadScene("Main", eng::LoadMode::Replace);
  Ads::ShowBanner("UP");
  Play(kSoundPanel);
}

eng::Routine MiniGameControl::WaitPause(bool i) {
  Play(kSoundPanel);
  if (i) {
    co_await eng::WaitRealtime(kPauseWait);
    game::SetActive(PauseMeny, true);
    SetState(State::PauseMeny);
    ShowScoreOn(ScoreTxt2, TextManager::GetText("SCORE"));
  } else {
    co_await eng::WaitRealtime(kLeaveWait);
    game::SetActive(PauseMeny, false);
    SetState(State::EnterPanel);
    Ads::ShowInterstitial();
  }
  busy_ = false;
}

eng::Routine MiniGameControl::WaitGameOver(bool i, float timer) {
  Play(kSoundPanel);
  if (!i) {
    co_await eng::WaitRealtime(kLeaveWait);
    game::SetActive(GameOverPanel, false);
    SetState(State::EnterPanel);
    Ads::ShowInterstitial();
    busy_ = false;
    co_return;
  }
  co_await eng::WaitRealtime(timer);
  // Paused while the game's delay ran: the panel opens once the run is back, never over the menu.
  while (CurrectMini == State::PauseMeny || (busy_ && CurrectMini == State::EnterPanel))
    co_await eng::NextFrame{};
  if (CurrectMini != State::EnterPanel) co_return;  // left the run meanwhile
  game::SetActive(GameOverPanel, true);
  SetState(State::GameOver);
  Play(kSoundGameOver);
  game::SetActive(Buttons[0], !Ads::IHaveWW);
  game::SetActive(Buttons[1], Ads::IHaveWW);
  SetText(CoinHowMuch, std::to_string(HowMuchCoins));
  ShowScoreOn(ScoreTxt, "");
  if (eng::Text* t = RefusalTxt.get()) t->Object().SetActive(false);
  video_pending_ = false;
  busy_ = false;
  StopAllRoutines();
  StartRoutine(StartCount());
}

// The label reads 10 for two seconds, then 9 ... 0; the timeout comes as 0 is written, 11 s after the
// panel opened. A video continue holds the count until its answer or kVideoAnswerSeconds.
eng::Routine MiniGameControl::StartCount() {
  SetText(Count10, std::to_string(kCountdownFrom));
  for (int counter = kCountdownFrom; counter >= 0; --counter) {
    double waited = 0;
    while (waited < 1 - 1e-9) {
      co_await eng::NextFrame{};
      const eng::TimeState& time = GetEngine().Time();
      if (video_pending_ && time.unscaled_time - video_asked_at_ >= kVideoAnswerSeconds)
        video_pending_ = false;
      if (!video_pending_) waited += time.unscaled_delta;
    }
    SetText(Count10, std::to_string(counter));
  }
  if (CurrectMini != State::GameOver) co_return;
  SavePrefs();
  EnterGameED(false);
  if (PlayedOnTop()) {
    if (MiniGameManager* m = Manager()) m->Close();
  } else if (GetEngine().IsSceneRegistered(NameOfGame)) {
    GetEngine().LoadScene(NameOfGame, eng::LoadMode::Replace);
  }
}

std::span<const eng::MessageEntry> MiniGameControl::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("CollectContinue", &MiniGameControl::CollectContinue),
      eng::Message("PauseMenyED", &MiniGameControl::PauseMenyED),
      eng::Message("PayToContinue", &MiniGameControl::PayToContinue),
      eng::Message("Close", &MiniGameControl::Close),
  };
  return entries;
}
