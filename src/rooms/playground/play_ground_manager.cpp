/*
 * Runs the playground: choosing a ride, buying it or a turn on it with stars, and seating the pet
 * on it. A tap goes through GoToPlayGr, which plays a bought ride, offers an unlocked one for sale
 * and turns down a locked one. What is bought, unlocked and paid for lives in the preference store
 * under keys ending in the ride's index; "Playground" plus the index is 1 while a paid turn is
 * open. OnRide is the ride in use or -1, and UIOpen holds back taps while a panel is up. The Under
 * the Sea game is loaded on top of the playground, and SeaClosed enters the hub anew.
 */
#include "rooms/playground/play_ground_manager.h"

#include "character/character_controll.h"
#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "screens/games.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"

eng::Ref<PlayGroundManager> PlayGroundManager::instance;
bool PlayGroundManager::UIOpen = false;
int PlayGroundManager::What = 0;
int PlayGroundManager::Price = 0;
int PlayGroundManager::PricePlay = 0;
eng::Sprite PlayGroundManager::ImgToSet;

namespace {

constexpr int kSoundClick = 0, kSoundPaid = 1, kSoundPanelIn = 3, kSoundPanelOut = 4, kSoundLocked = 6;
constexpr int kPlaygroundMachine = 6, kHouseMachine = 0;
constexpr int kOutOfSightPose = 7;
constexpr double kCoverWait = 0.2;      // seconds (real) under the fade
constexpr double kLockedShown = 1;      // seconds (scaled)
constexpr double kPanelExitWait = 0.5;  // seconds (real) for the "Exit" animation

eng::StaticReset reset{[] {
  PlayGroundManager::instance = {};
  PlayGroundManager::UIOpen = false;
  PlayGroundManager::What = PlayGroundManager::Price = PlayGroundManager::PricePlay = 0;
  PlayGroundManager::ImgToSet = {};
}};

eng::PrefStore& PrefStore() {
  return eng::Current().Prefs();
}

// Every playground write is saved at once.
void Store(const std::string& key, int value) {
  PrefStore().SetInt(key, value);
  PrefStore().Save();
}

CharacterControll* Pet() {
  RoomManager* rooms = RoomManager::instance.get();
  return rooms ? rooms->Main.get() : nullptr;
}

// The scale is set as well, so each place can show the pet at its own size.
void Place(eng::GameObject& body, const Posss& at) {
  body.SetPosition(at.Pos);
  body.SetEuler(at.Rot);
  body.SetLocalScale(at.Scale);
}

void PlayPanelAnim(const eng::ObjectRef& panel, const char* state) {
  if (eng::GameObject* o = panel.get())
    if (auto* anim = o->Get<eng::Animator>()) anim->Play(state);
}

}  // namespace

// --- one ride -------------------------------------------------------------------------------------

bool PrefsPlayGround::IsBuyed(int Count) {
  return PrefStore().GetInt("PlaygroundIsBuyed" + std::to_string(Count), 0) == 1;
}

bool PrefsPlayGround::IsUnlocked(int Count) {
  return PrefStore().GetInt("PlaygroundIsUnlocked" + std::to_string(Count), 0) == 1;
}

// Shows button i of the ride and hides the others, so at most one is visible.
void PrefsPlayGround::EDList(int i) {
  for (size_t k = 0; k < ListOfButtons.size(); ++k)
    game::SetActive(ListOfButtons[k], static_cast<int>(k) == i);
}

// 1 shows the ride's hint unless it was finished before; any other value hides it and marks it as
// seen for good. The key carries the ride object's name, so each differently named ride has its
// own hint.
void PrefsPlayGround::EDTutorial(int i) {
  eng::GameObject* ride = EnableObj.get();
  const std::string key = "TutorialPlayGroundObjects" + (ride ? ride->Name() : std::string());
  if (i == 1) {
    game::SetActive(Tutorial, PrefStore().GetInt(key, 0) != 1);
    return;
  }
  game::SetActive(Tutorial, false);
  if (PrefStore().GetInt(key, 0) != 1) Store(key, 1);
}

// --- the hub ----------------------------------------------------------------------------------------

void PlayGroundManager::OnCreate() {
  if (!instance) instance = eng::Ref<PlayGroundManager>(this);
  SeaExit::current = this;
}

void PlayGroundManager::OnRemove() {
  // The playground unloaded: an open turn ends with it.
  if (OnRide >= 0) RemovePlay();
  UIOpen = false;
  // Clears the pointer only if it is still this hub's, so a hub created later is not cut off.
  if (SeaExit::current == this) SeaExit::current = nullptr;
}

void PlayGroundManager::OnFirstFrame() {
  Entry();
}

void PlayGroundManager::PetOffTheRide() {
  Carrier = {};
}

// Keeps the pet fixed to the moving ride by rebuilding its place from the carrier's current
// position and rotation and the offset taken in GoToWhat. An offset of (2, 0, 0) becomes (0, 2, 0)
// after the carrier turns 90 degrees about z.
void PlayGroundManager::OnAfterFrame() {
  eng::GameObject* carrier = Carrier.get();
  CharacterControll* pet = Pet();
  if (!carrier || !pet) return;
  const eng::Quat turn = carrier->Rotation();
  pet->Object().SetPosition(carrier->Position() + turn.Rotate(carried_at_));
  pet->Object().SetRotation(turn * carried_rot_);
}

// Used both on the first frame and after the sea game, so it must set up everything the hub needs
// again: the rooms and HUD out of the way, the pet in its playground state, the star counter, the
// selection and the buttons.
void PlayGroundManager::Entry() {
  if (RoomManager* rooms = RoomManager::instance.get()) {
    rooms->GoToRoom(0);
    rooms->DisableRooms();
    game::SetActive(rooms->HUD, false);
  }
  if (CharacterControll* pet = Pet()) {
    pet->SetAnimator(kPlaygroundMachine);
    pet->EDColl(0);
    pet->SetLayerOnChar(1);
  }
  BlackControl::EDBlack(false, 0);
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->EDCounter(1);
  EDPanel(1);
  CheckAll();
  game::SetActive(Tutorial, PrefStore().GetInt("TutorialPlayGround", 0) != 1);
  if (Ads::GoToUnderTheSea) {
    // Cleared before the game starts, because SeaClosed calls Entry again and a flag still set
    // would send the player straight back.
    Ads::GoToUnderTheSea = false;
    PlayGame();
  }
}

// Button 0 stands for a locked ride, 1 for one that can be bought and 2 for one already bought.
// Ride 0 is unlocked from the start; the others are opened by Buy. Bought is applied last, so it
// wins over unlocked.
void PlayGroundManager::CheckAll() {
  Store("PlaygroundIsUnlocked0", 1);
  for (int i = 0; i < static_cast<int>(ListOfPos.size()); ++i) {
    PrefsPlayGround& ride = ListOfPos[i];
    ride.EDList(PrefsPlayGround::IsUnlocked(i) ? 1 : 0);
    if (PrefsPlayGround::IsBuyed(i)) ride.EDList(2);
  }
}

bool PlayGroundManager::Showing(const eng::ObjectRef& o) const {
  eng::GameObject* g = o.get();
  return g && g->ActiveSelf();
}

void PlayGroundManager::EDPanel(int i) {
  StartRoutine(SelectionRoutine(i == 1));
}

// Switches the selection under the fade, so the change is not seen.
eng::Routine PlayGroundManager::SelectionRoutine(bool shown) {
  BlackControl::EDBlack(true, 0);
  co_await eng::WaitRealtime(kCoverWait);
  game::SetActive(PanelSelectItems, shown);
  BlackControl::EDBlack(false, 0);
  // When the selection is hidden a ride is starting, and GoToWhat has already seated the pet; the
  // reset below would take it off again and clear OnRide.
  if (!shown) co_return;
  ResetAll();
  if (CharacterControll* pet = Pet()) pet->SetAnimator(kPlaygroundMachine);
}

// Returns the hub to no ride. It does not close a paid turn, so a caller that wants that must call
// RemovePlay first, while OnRide still tells that a ride is in use.
void PlayGroundManager::ResetAll() {
  if (CharacterControll* pet = Pet()) {
    // The carrier must be let go before the pet is placed, or OnAfterFrame would pull it back to
    // the ride.
    PetOffTheRide();
    Place(pet->Object(), PetAtHub);
  }
  for (PrefsPlayGround& ride : ListOfPos) game::SetActive(ride.EnableObj, false);
  game::SetActive(RideControls, false);
  OnRide = -1;
}

void PlayGroundManager::GoToPlayGr(int what) {
  // Only the selection's rides answer, and each as its button does: a locked ride cannot be bought, an
  // unbought one cannot be played for the turn price.
  if (UIOpen || OnRide >= 0 || !Showing(PanelSelectItems)) return;
  if (what < 0 || what >= static_cast<int>(ListOfPos.size())) return;
  // Bought is asked first because a bought ride stays marked as unlocked, and the other order
  // would offer it for sale again.
  if (PrefsPlayGround::IsBuyed(what))
    GoToWhat(what);
  else if (PrefsPlayGround::IsUnlocked(what))
    CanBuy(what);
  else
    LockedClick();
}

// Starts the ride when its turn is paid for, otherwise offers a turn. PricePlay and WhatBuy are
// set before either path, since the play panel, PayToPlay and RemovePlay work from them.
void PlayGroundManager::GoToWhat(int i) {
  if (i < 0 || i >= static_cast<int>(ListOfPos.size())) return;
  SoundManager::PlayGlobal(kSoundClick);
  PrefsPlayGround& ride = ListOfPos[i];
  PricePlay = ride.PricePlay;
  WhatBuy = i;
  if (PrefStore().GetInt("Playground" + std::to_string(i), 0) == 0) {
    // After a fall the ride asks again mid-turn; the turn is still open then, so this is a new visit.
    if (OnRide < 0) PlayPanell(1);
    return;
  }
  EDPanel(0);  // also uncovers the fade a ride put up before placing the pet again
  OnRide = i;
  game::SetActive(RideControls, true);
  if (eng::GameObject* obj = ride.EnableObj.get(); obj && !obj->ActiveSelf()) obj->SetActive(true);
  ride.EDTutorial(1);
  CharacterControll* pet = Pet();
  if (!pet) return;
  eng::GameObject& body = pet->Object();
  // The pet must stand in its seat before the offset is measured below, as the offset is taken
  // from its position on the ride.
  Place(body, ride.Prefs);
  Carrier = ride.Where;
  if (eng::GameObject* where = ride.Where.get()) {
    // Undoing the carrier's rotation turns the pet's offset and rotation into the carrier's own
    // frame, which OnAfterFrame reverses each time. Without a carrier the pet just stays where it
    // was placed.
    const eng::Quat back = where->Rotation().Inverse();
    carried_at_ = back.Rotate(body.Position() - where->Position());
    carried_rot_ = back * body.Rotation();
  }
  pet->SetAnimator(ride.Controller);
}

void PlayGroundManager::LockedClick() {
  StartRoutine(LockedRoutine());
}

eng::Routine PlayGroundManager::LockedRoutine() {
  SoundManager::PlayGlobal(kSoundLocked);
  // Blocks taps on the rides for the second the notice is up, so notices from GoToPlayGr cannot
  // overlap.
  UIOpen = true;
  game::SetActive(LockedPanel, true);
  co_await eng::Wait(kLockedShown);
  game::SetActive(LockedPanel, false);
  UIOpen = false;
}

// The price, picture and index go into the statics before BuyPanel(1), which shows them, and Buy,
// which charges that price. Reaching this point also ends the hub's own hint for good.
void PlayGroundManager::CanBuy(int i) {
  if (i < 0 || i >= static_cast<int>(ListOfPos.size())) return;
  Price = ListOfPos[i].PriceBuy;
  ImgToSet = ListOfPos[i].ImgForPanel;
  What = i;
  BuyPanel(1);
  Store("TutorialPlayGround", 1);
  game::SetActive(Tutorial, false);
}

void PlayGroundManager::BuyPanel(int i) {
  if (i == 1) {
    SoundManager::PlayGlobal(kSoundPanelIn);
    UIOpen = true;
    if (eng::Text* t = BuyPriceText.get()) t->text = std::to_string(Price);
    if (eng::Image* img = ImgToSetBuy.get()) img->sprite = ImgToSet;
    // Having exactly the price is enough: 30 stars for a price of 30 leave 0. Case 0 is for too
    // few stars, case 1 for enough.
    const bool short_of_stars = PrefsSave::Stars - Price < 0;
    if (CaseForBuyPlay.size() >= 2) {
      game::SetActive(CaseForBuyPlay[0], short_of_stars);
      game::SetActive(CaseForBuyPlay[1], !short_of_stars);
    }
    game::SetActive(BuyItemPanel, true);
    PlayPanelAnim(BuyItemPanel, "Enter");
    return;
  }
  // Closing a panel that is not up does nothing, so no exit routine runs that would clear UIOpen
  // under another panel.
  if (!Showing(BuyItemPanel)) return;
  SoundManager::PlayGlobal(kSoundPanelOut);
  StartRoutine(PanelRoutine(BuyItemPanel, false));
}

// Takes the panel by value, so the routine has its own reference across the wait. UIOpen is
// cleared only after the exit animation, which keeps taps off the rides until the panel is gone.
eng::Routine PlayGroundManager::PanelRoutine(eng::ObjectRef panel, bool) {
  PlayPanelAnim(panel, "Exit");
  co_await eng::WaitRealtime(kPanelExitWait);
  game::SetActive(panel, false);
  UIOpen = false;
}

void PlayGroundManager::Buy() {
  if (PrefsSave::Stars - Price < 0) return;  // the buy control shows only when the stars suffice
  // Taken once, so all three keys below belong to the same ride.
  const int what = What;
  const bool paid = game::Purchase([&] {
    if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdStars(-Price);
    eng::PrefStore& prefs = PrefStore();
    prefs.SetInt("PlaygroundIsBuyed" + std::to_string(what), 1);
    prefs.SetInt("Playground" + std::to_string(what), 1);  // the first turn comes with the purchase
    // Buying opens the next ride for sale: ride 0 unlocks ride 1.
    prefs.SetInt("PlaygroundIsUnlocked" + std::to_string(what + 1), 1);
    prefs.Save();
  });
  // The panel stays open after a failed purchase, so the player can try again or close it.
  if (!paid) {
    SoundManager::PlayGlobal(kSoundLocked);
    return;
  }
  SoundManager::PlayGlobal(kSoundPaid);
  // Buying does not start the ride. CheckAll swaps the buttons, and the next tap on the ride uses
  // the turn that came with it.
  BuyPanel(0);
  CheckAll();
}

void PlayGroundManager::PlayPanell(int i) {
  if (i == 1) {
    SoundManager::PlayGlobal(kSoundPanelIn);
    UIOpen = true;
    if (eng::Text* t = PricePlayText.get()) t->text = std::to_string(PricePlay);
    game::SetActive(PlayPanel, true);
    PlayPanelAnim(PlayPanel, "Enter");
    return;
  }
  if (!Showing(PlayPanel)) return;
  SoundManager::PlayGlobal(kSoundPanelOut);
  StartRoutine(PanelRoutine(PlayPanel, false));
}

// With too few stars the player is sent to the Under the Sea game instead. Otherwise the turn is
// marked as paid before GoToWhat, which would only bring the play panel up again without that
// mark.
void PlayGroundManager::PayToPlay() {
  if (PrefsSave::Stars - PricePlay < 0) {
    PlayGame();
    return;
  }
  const int what = WhatBuy;
  const bool paid = game::Purchase([&] {
    if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->AdStars(-PricePlay);
    PrefStore().SetInt("Playground" + std::to_string(what), 1);
    PrefStore().Save();
  });
  if (!paid) {
    SoundManager::PlayGlobal(kSoundLocked);
    return;
  }
  SoundManager::PlayGlobal(kSoundPaid);
  // The panel closes at once here: the ride's own screen follows under the fade.
  game::SetActive(PlayPanel, false);
  UIOpen = false;
  GoToWhat(what);
}

// Ends the paid turn, so the next visit must be paid for again, and marks the ride's hint as seen.
// It acts on WhatBuy, the ride last passed to GoToWhat.
void PlayGroundManager::RemovePlay() {
  Store("Playground" + std::to_string(WhatBuy), 0);
  if (WhatBuy >= 0 && WhatBuy < static_cast<int>(ListOfPos.size())) ListOfPos[WhatBuy].EDTutorial(0);
}

void PlayGroundManager::PlayGame() {
  // Checked before anything is hidden, so an unknown scene leaves the playground as it is.
  if (!game::SceneKnown("UnderTheSea")) return;
  SoundManager::PlayGlobal(kSoundClick);
  if (RoomManager* rooms = RoomManager::instance.get()) game::SetActive(rooms->CaseUp, false);
  if (CharacterControll* pet = Pet()) pet->GoToRoom(kOutOfSightPose);
  // The playground stays loaded under the additive scene, so its objects are hidden here and shown
  // again by SeaClosed. The fade put up below is lifted by SeaOpened.
  EDAssets(false);
  GetEngine().LoadScene("UnderTheSea", eng::LoadMode::Additive);
  Ads::CurrectMiniGame = minigames::kUnderTheSea;
  BlackControl::EDBlack(true, 0);
  game::SetActive(BuyItemPanel, false);
  game::SetActive(PlayPanel, false);
  UIOpen = false;
}

void PlayGroundManager::SeaOpened() {
  BlackControl::EDBlack(false, 0);
}

void PlayGroundManager::SeaClosed() {
  if (RoomManager* rooms = RoomManager::instance.get()) game::SetActive(rooms->CaseUp, true);
  EDAssets(true);
  Entry();
}

void PlayGroundManager::EDAssets(bool z) {
  game::SetActive(AssetsToED, z);
}

// Leaves for the house and undoes what Entry changed on the pet, the counter, the rooms and the
// HUD.
void PlayGroundManager::Unload() {
  // Must come before ResetAll, which sets OnRide to -1. That value in turn keeps OnRemove from
  // ending the turn a second time.
  if (OnRide >= 0) RemovePlay();
  ResetAll();
  if (PrefsSave* wallet = PrefsSave::instance.get()) wallet->EDCounter(0);
  if (CharacterControll* pet = Pet()) {
    pet->SetAnimator(kHouseMachine);
    pet->EDColl(1);
    pet->SetLayerOnChar(0);
    if (pet->Anim) pet->Anim->speed = 1;
  }
  if (RoomManager* rooms = RoomManager::instance.get()) {
    rooms->GoToRoom(0);
    game::SetActive(rooms->HUD, true);
  }
  GetEngine().UnloadScene("PlayGround");
  GetEngine().SetTimeScale(1);
  UIManager::CheckMiniGameTaskBlink();
}

std::span<const eng::MessageEntry> PlayGroundManager::Messages() const {
  static const eng::MessageEntry kMessages[] = {
      eng::Message("GoToWhat", &PlayGroundManager::GoToWhat),
      eng::Message("GoToPlayGr", &PlayGroundManager::GoToPlayGr),
      eng::Message("LockedClick", &PlayGroundManager::LockedClick),
      eng::Message("CanBuy", &PlayGroundManager::CanBuy),
      eng::Message("BuyPanel", &PlayGroundManager::BuyPanel),
      eng::Message("Buy", &PlayGroundManager::Buy),
      eng::Message("PlayPanell", &PlayGroundManager::PlayPanell),
      eng::Message("PayToPlay", &PlayGroundManager::PayToPlay),
      eng::Message("RemovePlay", &PlayGroundManager::RemovePlay),
      eng::Message("EDPanel", &PlayGroundManager::EDPanel),
      eng::Message("PlayGame", &PlayGroundManager::PlayGame),
      eng::Message("Unload", &PlayGroundManager::Unload),
  };
  return kMessages;
}
