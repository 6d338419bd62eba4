// The settings panel: the switches and the pet's name, the language page, the community page and the
// information page.
#include "engine/animation/animator.h"
#include "engine/audio/mixer_group.h"
#include "engine/store/save_store.h"
#include "engine/ui/input_field.h"
#include "engine/video/video_player.h"
#include "house/house_notes.h"
#include "localization/languages.h"
#include "localization/text_manager.h"
#include "screens/ui_manager.h"
#include "screens/video_control.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "talk/permissions_for_talking.h"
#include "talk/scene_control.h"

namespace {

constexpr double kSettingsClose = 0.8;  // scaled seconds from "Exit" to hidden

void SetVolume(eng::MixerGroup* group, bool on) {
  if (group) group->SetFloat("Volume", on ? 0 : eng::MixerGroup::kSilentDb);
}

}  // namespace

void UIManager::SetSwitch(const std::array<eng::ObjectRef, 2>& icons, bool on) {
  game::SetActive(icons[0], on);
  game::SetActive(icons[1], !on);
}

void UIManager::CheckSettings() {
  eng::SaveStore& saves = GetEngine().Saves();
  // Talking follows the permission's own start-up and answers (talk/permissions_for_talking.h).
  SetSwitch(Mic, SceneControl::MicOn);
  eng::Ref<UIManager> self(this);
  PermissionsForTalking::OnTalkingChanged.Connect(this, [self](bool on) {
    if (UIManager* hub = self.get()) hub->SetSwitch(hub->Mic, on);
  });
  PermissionsForTalking::OnTalkingRefused.Connect(this, [self](const std::string& why) {
    if (UIManager* hub = self.get()) game::Refuse(hub->Mic[1].get(), why);  // by the switch, shown off
  });
  IsSound = saves.Load("IsSound", 1) == 1;
  SetSwitch(Sound, IsSound);
  SetVolume(SoundMixer, IsSound);
  IsFx = saves.Load("IsFx", 1) == 1;
  SetSwitch(Fxs, IsFx);
  SetVolume(FxMixer, IsFx);
  IsNotif = saves.Load("IsNotif", 1) == 1;
  SetSwitch(Notif, IsNotif);
  if (eng::InputField* name = InputName.get()) name->SetText(saves.Load("NameOfChar", ""));
}

// --- the switches --------------------------------------------------------------------------------------

void UIManager::SoundBool() {
  IsSound = !IsSound;
  // At once, not at the next start of the house: the house sounds and the pet's voice go quiet too.
  PrefsSave::IsSound = IsSound;
  SetSwitch(Sound, IsSound);
  SetVolume(SoundMixer, IsSound);
  GetEngine().Saves().Save("IsSound", IsSound ? 1 : 0);
  SoundManager::PlayGlobal(7);
}

void UIManager::FxBool() {
  IsFx = !IsFx;
  SetSwitch(Fxs, IsFx);
  SetVolume(FxMixer, IsFx);
  GetEngine().Saves().Save("IsFx", IsFx ? 1 : 0);
  SoundManager::PlayGlobal(7);
}

void UIManager::MicBool() {
  if (SceneControl::MicOn) {
    PermissionsForTalking::SetTalking(false);
  } else if (PermissionsForTalking* permission = PermissionsForTalking::instance.get()) {
    // A yes given later in the system's dialog turns talking on through the permission's answer.
    permission->AskForRecordingPremission();
    PermissionsForTalking::SetTalking(PermissionsForTalking::hasRecPremission);
  }
  SoundManager::PlayGlobal(7);
}

void UIManager::NotifBool() {
  IsNotif = !IsNotif;
  SetSwitch(Notif, IsNotif);
  GetEngine().Saves().Save("IsNotif", IsNotif ? 1 : 0);
  SoundManager::PlayGlobal(7);
}

// --- the panel and its pages ---------------------------------------------------------------------------

void UIManager::SettingsED(int i) {
  StartRoutine(SettingsEDDelay(i));
}

eng::Routine UIManager::SettingsEDDelay(int i) {
  if (i != 0) {
    co_await eng::Wait(0.1);
    OpenPanel(SettingsPanel, false);
    SetSwitch(Mic, SceneControl::MicOn);
    GoToCase(0);
    co_return;
  }
  // Saved before the close runs out, so a name typed and closed survives a kill during the fade.
  if (eng::InputField* name = InputName.get()) GetEngine().Saves().Save("NameOfChar", name->text);
  SoundManager::PlayGlobal(0);
  if (eng::GameObject* panel = SettingsPanel.get())
    if (auto* anim = panel->Get<eng::Animator>()) anim->Play("Exit", 0);
  co_await eng::Wait(kSettingsClose);
  game::SetActive(SettingsPanel, false);
  EnumControl::CurrectState = EnumControl::What::None;
  InUI = false;
}

void UIManager::GoToCase(int z) {
  StartRoutine(GoToCaseS(z));
}

eng::Routine UIManager::GoToCaseS(int z) {
  co_await eng::Wait(0.2);
  SoundManager::PlayGlobal(5);
  for (size_t c = 0; c < Cases.size(); ++c) {
    const bool shown = static_cast<int>(c) == z;
    game::SetActive(Cases[c], shown);
    if (c < CaseTabs.size()) game::SetActive(CaseTabs[c], shown);
  }
  SoundManager::PlayGlobal(2);
  if (z == 2) CheckCommunity(0);
  if (z == 1) {
    // A stored highlight out of range shows the applied language's button and stores nothing.
    int light = GetEngine().Saves().Load("LangLight", -1);
    if (light < 0 || light >= static_cast<int>(LanguagesBttns.size()))
      light = std::max(0, loc::LanguageIndex(GetEngine().Saves().Load("Language", std::string("en"))));
    for (size_t b = 0; b < LanguagesBttns.size(); ++b)
      if (eng::GameObject* o = LanguagesBttns[b].get(); o && o->ChildCount() > 0)
        o->Child(0)->SetActive(static_cast<int>(b) == light);
    if (light < static_cast<int>(LanguagesBttns.size()))
      if (eng::GameObject* o = LanguagesBttns[light].get()) lang = o->Name();
  }
}

// --- language ------------------------------------------------------------------------------------------

void UIManager::ClickLanguage(int b) {
  if (b < 0 || b >= static_cast<int>(LanguagesBttns.size())) return;
  for (const eng::ObjectRef& button : LanguagesBttns)
    if (eng::GameObject* o = button.get(); o && o->ChildCount() > 0) o->Child(0)->SetActive(false);
  eng::GameObject* tapped = LanguagesBttns[b].get();
  if (!tapped) return;
  lang = tapped->Name();
  SoundManager::PlayGlobal(0);
  GetEngine().Saves().Save("LangLight", b);
  if (tapped->ChildCount() > 0) tapped->Child(0)->SetActive(true);
}

void UIManager::SetLanguageCurrect() {
  if (lang.empty()) lang = GetEngine().Saves().Load("Language", std::string("en"));
  GetEngine().Saves().Save("Language", lang);
  SoundManager::PlayGlobal(5);
  SettingsED(0);
  TextManager::SetLanguage("local_" + lang);
}

// --- community -----------------------------------------------------------------------------------------

void UIManager::ClickCommunity(int b) {
  if (b < 0 || b >= static_cast<int>(CommunityBttns.size())) return;
  eng::SaveStore& saves = GetEngine().Saves();
  const std::string key = "Community" + std::to_string(b);
  if (saves.Load(key, 0) == 0) {
    if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdDiamonds(kCommunityGift);
    saves.Save(key, 1);
  }
  if (b == kShareButton) {
    SoundManager::PlayGlobal(0);
    Ads::Share();
  } else if (b < static_cast<int>(LinksCommunity.size())) {
    GoToSite(LinksCommunity[b]);
  }
  CheckCommunity(1);
}

void UIManager::CheckCommunity(double seconds) {
  StartRoutine(WaitSecCheck(seconds));
}

eng::Routine UIManager::WaitSecCheck(double seconds) {
  if (seconds > 0) co_await eng::Wait(seconds);
  eng::SaveStore& saves = GetEngine().Saves();
  for (size_t b = 0; b < CommunityBttns.size(); ++b)
    if (eng::GameObject* o = CommunityBttns[b].get(); o && o->ChildCount() > 2)
      o->Child(2)->SetActive(saves.Load("Community" + std::to_string(b), 0) != 1);
}

// --- information and links -----------------------------------------------------------------------------

// The rating panel frees the house when it closes: it opens once settings is gone.
void UIManager::RateUs() {
  StartRoutine(RateAfterSettings());
}

eng::Routine UIManager::RateAfterSettings() {
  SettingsED(0);
  co_await eng::Wait(kSettingsClose + 0.1);
  EDRate(1);
}

// The video holds the house while it plays: settings must be gone first, or its close would free the
// house under the video.
void UIManager::GoToTut() {
  StartRoutine(TutorialAfterSettings());
}

eng::Routine UIManager::TutorialAfterSettings() {
  SettingsED(0);
  co_await eng::Wait(kSettingsClose + 0.1);
  VideoControl* video = VideoControl::instance.get();
  if (!video) co_return;
  video->Default = DefaultVideo;
  if (eng::VideoPlayer* player = video->Video.get()) player->isLooping = false;
  video->EDPanel(1);
}

void UIManager::Privacy() {
  SoundManager::PlayGlobal(5);
  if (eng::Host* host = GetEngine().GetHost()) host->OpenLink(PrivacyLink);
}

void UIManager::MoreGames() {
  SoundManager::PlayGlobal(5);
  if (eng::Host* host = GetEngine().GetHost()) host->OpenLink(MoreGamesLink);
}

// The addresses are the editor's own; nothing from outside reaches them.
void UIManager::GoToSite(const std::string& what) {
  SoundManager::PlayGlobal(0);
  if (eng::Host* host = GetEngine().GetHost(); host && !what.empty()) host->OpenLink(what);
}
