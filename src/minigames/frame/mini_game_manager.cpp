/*
 * Carries a mini-game between its start screen and its run, with MiniGameControl holding the run
 * state and the points. Activation spawns the panel set and ties it to the active scene; the frame
 * then calls EDSplash(true) to show the start screen, and the play button calls EDSplash(false) to
 * begin a run. Score, game-over and time scale changes go through the frame, while the hint's seen
 * flag is kept in the preferences.
 */
#include "minigames/frame/mini_game_manager.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input_router.h"
#include "engine/store/pref_store.h"
#include "services/ads.h"
#include "services/instance.h"

std::string MiniGameManager::TutorialKey() {
  return "Tutorial" + std::to_string(Ads::CurrectMiniGame);
}

void MiniGameManager::OnActivate() {
  CreateMiniPanels();
}

void MiniGameManager::CreateMiniPanels() {
  if (!MiniGamePanels) return;
  eng::GameObject* panels = GetEngine().Spawn(MiniGamePanels);
  Panels = panels;
  PanelsControl = panels->GetInChildren<MiniGameControl>(true);
  if (MiniGameControl* frame = PanelsControl.get()) {
    // The frame's Manager() compares this name with SceneName(). Its first lookup comes after the
    // 0.3 s wait in Enter, so the name is in place by then.
    frame->NameOfGame = GetEngine().ActiveSceneName();
    frame->HowMuchCoins = HowMuchCoins;
  }
}

void MiniGameManager::ShowPoints() {
  if (eng::Text* t = CollectText.get()) t->text = std::to_string(MiniGameControl::Points);
}

namespace {

// The start screen's buttons act once, and only while it is up and settled.
bool StartScreenReady(const eng::Ref<MiniGameControl>& frame) {
  MiniGameControl* f = frame.get();
  // Without a frame the answer is true, so a game with no panel template can still start and
  // close.
  return !f || (MiniGameControl::CurrectMini == MiniGameControl::MiniGmEnums::None && !f->Busy());
}

}  // namespace

void MiniGameManager::EDSplash(bool i) {
  // No readiness check here: the frame makes this call from Enter while it is still busy.
  if (i) {
    ClearWorld();
    game::SetActive(Splash, true);
    return;
  }
  if (!StartScreenReady(PanelsControl)) return;
  ClearWorld();
  ResetRun();
  ShowPoints();
  game::SetActive(Splash, false);
  // EnterGameED marks the frame busy at once, which turns away a second tap, but EnterPanel
  // follows only 0.1 s later. BuildRun and EDTutorial therefore run before Playing() becomes true.
  if (MiniGameControl* frame = PanelsControl.get()) frame->EnterGameED(true);
  BuildRun();
  EDTutorial(true);
}

void MiniGameManager::EDTutorial(bool i) {
  eng::PrefStore& prefs = GetEngine().Prefs();
  if (i) {
    if (prefs.GetInt(TutorialKey(), 0) == 0 || IsTest) {
      game::SetActive(Tutorial, true);
      if (HintHoldsTime) MiniGameControl::SetTimeScale(0);
    }
    return;
  }
  // Tested before the hint is hidden, and only for a hint on show; otherwise a dismissal would
  // overwrite a scale the game had set itself.
  if (HintHoldsTime && game::IsShown(Tutorial)) MiniGameControl::SetTimeScale(1);
  game::SetActive(Tutorial, false);
  prefs.SetInt(TutorialKey(), 1);
  prefs.Save();
}

void MiniGameManager::CollectPoint() {
  if (MiniGameControl* frame = PanelsControl.get()) frame->SetPrefs(CollectPoints);
  ShowPoints();
  ScoreSound();
}

void MiniGameManager::RestartAll(bool z, bool check) {
  if (z) ResetRun();
  if (check)
    if (MiniGameControl* frame = PanelsControl.get()) frame->GameOverED(true, 0.1f);
}

void MiniGameManager::ContinueGame() {
  // On a continue the frame calls this while the state is still GameOver, so GameOverED returns at
  // once and only the reset takes effect.
  RestartAll(true, true);
}

void MiniGameManager::Close() {
  if (!StartScreenReady(PanelsControl)) return;
  if (MiniGameControl* frame = PanelsControl.get()) frame->EDLoading(true);
  // The frame hands the game's last scale to the engine when it is removed, so a 0 left by a hint
  // must not remain.
  MiniGameControl::SetTimeScale(1);
  GetEngine().LoadScene("Main", eng::LoadMode::Replace);
  Ads::ShowBanner("UP");
}

void MiniGameManager::OnFrame() {
  // A release before EnterPanel, such as one within 0.1 s of the play tap, leaves the hint up.
  // GameFrame runs in every state, so a game has to check Playing() itself.
  if (Playing() && game::IsShown(Tutorial) && GetEngine().Input().ReleasedThisFrame()) EDTutorial(false);
  GameFrame();
}

std::span<const eng::MessageEntry> MiniGameManager::Messages() const {
  static const eng::MessageEntry entries[] = {
      eng::Message("EDSplash", &MiniGameManager::EDSplash),
      eng::Message("Close", &MiniGameManager::Close),
  };
  return entries;
}

void MiniGameManager::PlayOwnClip(const std::vector<std::shared_ptr<eng::AudioClip>>& clips, int i,
                                  float delay) {
  auto* source = Object().Get<eng::AudioSource>();
  if (!source || i < 0 || i >= static_cast<int>(clips.size())) return;
  source->clip = clips[i];
  if (delay > 0)
    source->PlayDelayed(delay);
  else
    source->Play();
}
