/*
 * Runs the bath from the pet's arrival to the unloading of its scene: the set-up in use, the soap
 * shop and the taps on the foam. OnFirstFrame prepares the pet and the room, then chooses between
 * the ordinary set-up and the bucket; WaitUnload undoes this on the way out. Ownership and choice
 * of soap live in the save store under SoapKey and "CurrectSoap", and the icons are redrawn from
 * there by OnEnd after each change. Foam is handled per frame by WatchTaps, which needs both a
 * press on a visible bubble and its release.
 */
#include "rooms/bathroom/bathroom.h"

#include <algorithm>
#include <string>

#include "character/character_controll.h"
#include "character/punch_control.h"
#include "engine/animation/animator.h"
#include "engine/input/input_router.h"
#include "engine/physics/physics_world_3d.h"
#include "engine/render/camera.h"
#include "engine/statics.h"
#include "engine/store/keys.h"
#include "engine/store/save_store.h"
#include "house/house_notes.h"
#include "house/room_manager.h"
#include "house/tutorial_manager.h"
#include "rooms/bathroom/bubble.h"
#include "rooms/bathroom/scene_care.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/instance.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"
#include "state/value_manager.h"

eng::Ref<Bathroom> Bathroom::instance;
std::shared_ptr<eng::Material> Bathroom::CurrectColor;
// Index of the first icon shown in the pop-up. It is class-wide and entering the bath does not set
// it back, so the pop-up can open where it was last scrolled to.
int32_t Bathroom::CounterSoap = 0;

namespace {

eng::StaticReset reset{[] {
  Bathroom::instance = {};
  Bathroom::CurrectColor = {};
  Bathroom::CounterSoap = 0;
}};

using namespace game::bath;

constexpr int kBathPose = 5;
constexpr int kBathMachine = 2;
constexpr int kHeadOnlyGate = 4;       // PunchControl::AllColliders: only the head reacts
constexpr int kIconsShown = 3;         // soap icons in the pop-up at a time
constexpr int kBucketChance = 70;      // a draw 0..99 above this brings the bucket (30 in 100)
constexpr double kBuyPanelExit = 0.5;  // seconds (scaled) of the panel's "Exit"
constexpr double kPopUpExit = 0.2;     // seconds (scaled) of the pop-up's "Exit"
constexpr double kCatcherAfter = 1.0;  // seconds (scaled) the drop catcher stays after the shower
constexpr int kTutorialInBath = 6, kTutorialAfterBath = 8;
constexpr int kSoundClick = 0, kSoundPurchase = 1, kSoundSelect = 5;

std::string SoapKey(int soap) {
  return eng::StoreKey("Soap", soap);
}

int CurrentSoap() {
  return eng::Current().Saves().Load("CurrectSoap", 0);
}

}  // namespace

void Bathroom::OnCreate() {
  // The port is filled only if this object became the registered instance, so the two do not point
  // to different baths.
  if (game::Register(instance, this)) game::Register(BathPort::slot, this);
}

// --- entering and leaving ---------------------------------------------------------------------------

void Bathroom::OnFirstFrame() {
  eng::Engine& e = GetEngine();
  // Written at each entry, so Owns(0) holds even in a new save and a click on the first soap
  // selects it instead of opening the buy panel.
  e.Saves().Save(SoapKey(0), 1);  // the first soap is everyone's
  ValueManager::IsInBath = true;

  EnterWithPet(kBathPose, kBathMachine);
  CharacterControll* pet = Pet();
  // The draw is -20..19, of which 1..19 are above zero: 19 in 40 visits let only the head react.
  if (e.Rng().Range(-20, 20) > 0) PunchControl::AllColliders = kHeadOnlyGate;
  if (pet) pet->PlayAnim("Bathroom_Iddle", 0, 0, 0);
  if (SoundManager* sounds = SoundManager::instance.get()) sounds->PlayBathroom(0, 0);

  // A stored soap that the bath no longer has falls back to the first one.
  const int soaps = SoapPrefabs ? static_cast<int>(SoapPrefabs->Prefabss.size()) : 0;
  const int stored = CurrentSoap();
  CreateSoap(stored >= 0 && stored < soaps ? stored : 0);

  WearNothing();
  RoomManager* rooms = RoomManager::instance.get();
  if (rooms) rooms->EDLights(0);
  if (InFirstRun()) TutorialManager::GoTo(kTutorialInBath);
  game::SetActive(Canvas, !InFirstRun());
  if (rooms) rooms->DisableGift();
  // Draws of 70..99 pass the test, 30 of 100, and bring set-up 1. It must come after the idle
  // animation above, which would otherwise replace the bucket animation started by SetUp.
  EnableWhat(e.Rng().Range(0, 100) > kBucketChance - 1 ? 1 : 0);
  EnumControl::CurrectState = EnumControl::What::None;
  if (rooms) rooms->SetTutorialFinish(1);
}

void Bathroom::Unload(float i) {
  if (Bathroom* bath = instance.get()) bath->StartRoutine(bath->WaitUnload(i));
}

// The test for a second leave stands after the wait on purpose: two calls may both be waiting, and
// the first to wake clears IsInBath, which turns the other away.
eng::Routine Bathroom::WaitUnload(float i) {
  co_await eng::Wait(i);
  // A second leave (a double tap, the tutorial's skip) finds the bath already closing.
  if (!ValueManager::IsInBath || IsRemoving()) co_return;
  ValueManager::IsInBath = false;
  BackInBathroom();
  CharacterControll* pet = Pet();
  if (ValueManager::IsFreezed) {
    if (pet) pet->IceTex(1);
    // ValueManager is shared with the house, so a freeze left set here would outlast the bath.
    ValueManager::IsFreezed = false;
  }
  GetEngine().UnloadScene("Bathroom");
  SoundManager::PlayGlobal(kSoundClick);
  if (RoomManager* rooms = RoomManager::instance.get()) {
    rooms->RefreshWard();
    rooms->EDLights(1);
  }
  if (pet) pet->DisableAllPart();
  if (InFirstRun()) TutorialManager::GoTo(kTutorialAfterBath);
  Ads::ShowBanner("UP");
}

// --- set-ups ----------------------------------------------------------------------------------------

void Bathroom::EnableWhat(int i) {
  if (Bathroom* bath = instance.get()) bath->SetUp(i);
}

// An index out of range leaves the present set-up as it is. Set-up 1 is the bucket, which works
// without soap; any other shows the soap area again.
void Bathroom::SetUp(int i) {
  if (i < 0 || i >= static_cast<int>(Objects.size())) return;
  for (const eng::ObjectRef& o : Objects) game::SetActive(o, false);
  game::SetActive(Objects[i], true);
  // The soap area is found by position, two levels above CaseForSoap; moving the holder in the
  // scene hierarchy changes what is hidden here.
  eng::GameObject* tray = CaseForSoap ? CaseForSoap->Parent() : nullptr;
  eng::GameObject* soap_area = tray ? tray->Parent() : nullptr;
  if (i == 1) {
    if (soap_area) soap_area->SetActive(false);
    if (CharacterControll* pet = Pet()) pet->PlayAnim("Shower_Bucket", 0, 0, 0);
    return;
  }
  if (soap_area) ShowFromStart(soap_area);
}

// --- soaps ------------------------------------------------------------------------------------------

bool Bathroom::Owns(int soap) const {
  return GetEngine().Saves().Load(SoapKey(soap), 0) == 1;
}

// Replaces the soap in the holder but does not store the choice; the callers save "CurrectSoap"
// themselves. An index without a prefab keeps the old soap.
void Bathroom::CreateSoap(int i) {
  if (!SoapPrefabs || i < 0 || i >= static_cast<int>(SoapPrefabs->Prefabss.size())) return;
  eng::GameObject* holder = CaseForSoap.get();
  if (!holder) return;
  // Walks a copy of the child list, because removing children while going through the holder's own
  // list could invalidate the loop.
  for (eng::GameObject* old : std::vector<eng::GameObject*>(holder->Children())) GetEngine().Remove(old);
  eng::GameObject* soap = GetEngine().Spawn(SoapPrefabs->Prefabss[i], holder);
  soap->SetLocalPosition({});
  soap->SetLocalScale(1);
  item = soap;
  // A soap without an entry in ListOfColors keeps the colour of the one before.
  if (i < static_cast<int>(ListOfColors.size())) CurrectColor = ListOfColors[i];
}

// Sets the marks on one icon by child position: 0 for not owned, 1 for in use. Both are cleared
// first, so an owned soap that is not in use shows neither.
void Bathroom::CheckSoap(int i) {
  if (i < 0 || i >= static_cast<int>(IconSoaps.size())) return;
  eng::GameObject* icon = IconSoaps[i].get();
  if (!icon || icon->ChildCount() < 2) return;
  eng::GameObject* not_owned = icon->Child(0);
  eng::GameObject* in_use = icon->Child(1);
  not_owned->SetActive(false);
  in_use->SetActive(false);
  if (Owns(i))
    in_use->SetActive(CurrentSoap() == i);
  else
    not_owned->SetActive(true);
}

// Redraws the window of icons: hides them, then shows one per frame from CounterSoap on. With
// CounterSoap at 2 these are icons 2, 3 and 4; the loop stops early where the list ends.
eng::Routine Bathroom::OnEnd() {
  for (const eng::ObjectRef& icon : IconSoaps) game::SetActive(icon, false);
  for (int z = CounterSoap; z < CounterSoap + kIconsShown; ++z) {
    co_await eng::EndOfFrame{};
    if (z >= static_cast<int>(IconSoaps.size())) break;
    game::SetActive(IconSoaps[z], true);
    CheckSoap(z);
  }
}

void Bathroom::MoveUpDown(int i) {
  // The last start that still fills the window: 8 icons give 8 - 3 = 5. Going on from 5 wraps to 0
  // and going back from 0 wraps to 5. With three icons or fewer it is 0 and the window does not
  // move.
  const int last_first = std::max(0, static_cast<int>(IconSoaps.size()) - kIconsShown);
  if (i == 1) {
    ++CounterSoap;
    if (CounterSoap > last_first) CounterSoap = 0;
  } else {
    --CounterSoap;
    if (CounterSoap < 0) CounterSoap = last_first;
  }
  SoundManager::PlayGlobal(kSoundClick);
  StartRoutine(OnEnd());
}

// An owned soap is put to use at once; for any other the index is kept in SoapToBuy, which the buy
// panel and BuySoap read later.
void Bathroom::ClickSoap(int i) {
  if (Owns(i)) {
    GetEngine().Saves().Save("CurrectSoap", i);
    CreateSoap(i);
    StartRoutine(OnEnd());
    SoundManager::PlayGlobal(kSoundSelect);
    return;
  }
  SoapToBuy = i;
  EDPanelBuy(1);
}

void Bathroom::EDPanelBuy(int i) {
  StartRoutine(EDPanelBuyy(i));
}

// 1 fills and shows the panel, any other value closes it. Picture and price are checked
// separately, so a missing icon does not keep the price from being shown.
eng::Routine Bathroom::EDPanelBuyy(int i) {
  SoundManager::PlayGlobal(kSoundClick);
  if (i == 1) {
    ShowFromStart(PanelBuy);
    if (SoapToBuy >= 0 && SoapToBuy < static_cast<int>(IconSoaps.size())) {
      eng::GameObject* icon = IconSoaps[SoapToBuy].get();
      eng::Image* picture = icon ? icon->Get<eng::Image>() : nullptr;
      if (eng::Image* shown = ImgToSet.get(); shown && picture) shown->sprite = picture->sprite;
    }
    if (eng::Text* price = PriceText.get();
        price && SoapToBuy >= 0 && SoapToBuy < static_cast<int>(Prices.size()))
      price->text = std::to_string(Prices[SoapToBuy]);
    co_return;
  }
  eng::GameObject* panel = PanelBuy.get();
  if (!panel) co_return;
  if (auto* anim = panel->Get<eng::Animator>()) anim->Play("Exit");
  // The panel stays active for these 0.5 s because switching it off at once would cut the exit
  // animation.
  co_await eng::Wait(kBuyPanelExit);
  panel->SetActive(false);
}

void Bathroom::BuySoap() {
  if (SoapToBuy < 0 || SoapToBuy >= static_cast<int>(Prices.size())) return;
  PrefsSave* wallet = PrefsSave::instance.get();
  const int32_t price = Prices[SoapToBuy];
  // The exact price is enough: 100 coins buy a soap for 100 and leave 0, while 99 do not.
  if (!wallet || PrefsSave::Coins - price < 0) return;
  // Payment, ownership and selection go into one commit, so coins cannot be taken without the soap
  // being stored.
  const bool bought = game::Purchase([&] {
    wallet->AdCoins(-price);
    eng::SaveStore& saves = GetEngine().Saves();
    saves.Save(SoapKey(SoapToBuy), 1);
    saves.Save("CurrectSoap", SoapToBuy);
  });
  if (!bought) {
    // The panel stays open and SoapToBuy is kept, so the player can try again.
    game::Refuse(PanelBuy.get(), "NotSaved");
    return;
  }
  CreateSoap(SoapToBuy);
  StartRoutine(OnEnd());
  EDPanelBuy(0);
  SoundManager::PlayGlobal(kSoundPurchase);
}

void Bathroom::PopUpPanel(int i) {
  StartRoutine(PopUpPanell(i));
}

eng::Routine Bathroom::PopUpPanell(int i) {
  if (i == 1) {
    UIManager::InUI = true;
    ShowFromStart(PopUpSoaps);
    StartRoutine(OnEnd());
    SoundManager::PlayGlobal(kSoundClick);
    co_return;
  }
  SoundManager::PlayGlobal(kSoundClick);
  eng::GameObject* popup = PopUpSoaps.get();
  if (popup)
    if (auto* anim = popup->Get<eng::Animator>()) anim->Play("Exit");
  co_await eng::Wait(kPopUpExit);
  // Cleared only after the exit has played, so the house does not count as free while the pop-up
  // is still leaving.
  UIManager::InUI = false;
  if (popup) popup->SetActive(false);
}

// --- bubbles ----------------------------------------------------------------------------------------

bool Bathroom::CheckBubbles() {
  Bathroom* bath = instance.get();
  if (!bath) return false;
  return std::any_of(bath->ListOfBubbles.begin(), bath->ListOfBubbles.end(),
                     [](const eng::Ref<Bubble>& b) { return b && b->IsVisible(); });
}

// Ends the foam as a whole: one tap reaches each bubble in the list, not just the one touched. A
// frozen pet blocks it.
void Bathroom::ClickOnBubbles() {
  if (ValueManager::IsFreezed) return;
  for (const eng::Ref<Bubble>& b : ListOfBubbles)
    if (Bubble* bubble = b.get()) bubble->ClickOnBubble();
  // Switched off together, so the taps' ray no longer strikes foam that is going away.
  EDCollBubblesAll(false);
  if (CharacterControll* pet = Pet()) {
    pet->PlayAnim("Shower_End", 0.01f, 0, 0);
    pet->DisableAllPart();
  }
}

void Bathroom::EDCollBubblesAll(bool on) {
  for (const eng::Ref<Bubble>& b : ListOfBubbles)
    if (Bubble* bubble = b.get()) bubble->SetCollider(on);
}

// Goes through the whole list; whether a bubble keeps its collider is decided in its own
// SoapMouseUp.
void Bathroom::DisableAllNotVisibleColl() {
  for (const eng::Ref<Bubble>& b : ListOfBubbles)
    if (Bubble* bubble = b.get()) bubble->SoapMouseUp();
}

void Bathroom::DisableCollDestroyer() {
  StartRoutine(WaitSec());
}

// The catcher outlives the shower by a second, so drops still falling have something to meet.
eng::Routine Bathroom::WaitSec() {
  co_await eng::Wait(kCatcherAfter);
  game::SetActive(CollDestroy, false);
}

void Bathroom::OnFrame() {
  WatchTaps();
}

// The press chooses the bubble and the release acts on it, wherever the finger is by then. The
// press is looked at first, so a press and release within one frame still count as a tap.
void Bathroom::WatchTaps() {
  eng::InputRouter& input = GetEngine().Input();
  // Also overwrites the last choice with null when the press misses the foam.
  if (input.PressedThisFrame()) tapped_ = BubbleUnderFinger();
  if (!input.ReleasedThisFrame()) return;
  Bubble* bubble = tapped_.get();
  // Cleared on each release, so one press cannot clear the foam twice.
  tapped_.reset();
  if (bubble && bubble->IsVisible()) ClickOnBubbles();
}

// The foam is under the pet's touch zones but over nothing else: a press that a control took (the soap,
// the shower, a button) is no tap on the foam.
Bubble* Bathroom::BubbleUnderFinger() const {
  eng::Engine& e = GetEngine();
  if (eng::GameObject* taker = e.Input().ReceiverAt(e.Input().Position())) {
    CharacterControll* pet = Pet();
    // The pet's own touch zones lie over the foam and are let through; any other receiver keeps
    // the press.
    if (!pet || !taker->IsDescendantOf(&pet->Object())) return nullptr;
  }
  eng::PhysicsWorld3D* world = eng::PhysicsWorld3D::ForScene(Object().Scene());
  eng::Camera* camera = eng::Camera::Main();
  if (!world || !camera) return nullptr;
  std::optional<eng::RaycastHit3D> hit = world->RaycastFromScreen(*camera, FingerPixels(e));
  eng::GameObject* struck = hit ? hit->object.get() : nullptr;
  Bubble* bubble = struck ? struck->Get<Bubble>() : nullptr;
  // A bubble that is struck but not visible counts as a miss.
  return bubble && bubble->IsVisible() ? bubble : nullptr;
}

std::span<const eng::MessageEntry> Bathroom::Messages() const {
  // Unload and EnableWhat are static and find the live bath themselves, so they need small
  // adapters that unpack the argument; the others are bound as member functions.
  static const eng::MessageEntry kMessages[] = {
      {"Unload", [](eng::Component&, const eng::MessageArg& a) { Bathroom::Unload(eng::ArgFloat(a)); }},
      {"EnableWhat", [](eng::Component&, const eng::MessageArg& a) { Bathroom::EnableWhat(eng::ArgInt(a)); }},
      eng::Message("ClickSoap", &Bathroom::ClickSoap),
      eng::Message("MoveUpDown", &Bathroom::MoveUpDown),
      eng::Message("EDPanelBuy", &Bathroom::EDPanelBuy),
      eng::Message("BuySoap", &Bathroom::BuySoap),
      eng::Message("PopUpPanel", &Bathroom::PopUpPanel),
      eng::Message("ClickOnBubbles", &Bathroom::ClickOnBubbles),
      eng::Message("DisableCollDestroyer", &Bathroom::DisableCollDestroyer),
  };
  return kMessages;
}
