// The arrange mode: choosing a class, browsing its items, buying and selecting.
#include <cstdint>

#include "character/character_controll.h"
#include "engine/store/save_store.h"
#include "engine/ui/button.h"
#include "house/house_notes.h"
#include "house/room_manager.h"
#include "localization/text_manager.h"
#include "screens/ui_manager.h"
#include "services/ads.h"
#include "services/enum_control.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/purchase.h"
#include "state/value_manager.h"

namespace {

using namespace game::house_rooms;
using Catalog = ChangeItemsScriptable;

constexpr double kArrangeWait = 0.2;  // seconds (scaled) before the mode opens or closes

}  // namespace

// The 0 asks GoToArr for the click sound; WaitSecWard passes 1 to leave silently.
void RoomManager::GoToArrang(int i) {
  GoToArr(i, 0);
}

// While the pet sleeps the mode neither opens nor closes, though the sound still plays.
void RoomManager::GoToArr(int i, int z) {
  if (z == 0) SoundManager::PlayGlobal(0, 0, 1);
  if (!ValueManager::IsSleeping) StartRoutine(GoToAr(i != 0));
}

eng::Routine RoomManager::GoToAr(bool i) {
  // Taken before the wait, because the room can change during it; the value read afterwards is the
  // one to work on.
  const int asked_in = PrefsSave::LastRoom;
  co_await eng::Wait(kArrangeWait);
  const int r = PrefsSave::LastRoom;
  Room& room = Current();
  if (i) {
    if (r != asked_in) co_return;  // the player went to another room meanwhile: it opens as it is
    if (EnumControl::CurrectState != EnumControl::What::None || PrefsSave::EnabledAssets) {
      GetEngine().LogLine(ToString(EnumControl::CurrectState));
    } else {
      game::SetActive(HUD, false);
      ShowActionCanvases(r, false);
      game::SetEntryActive(room.ArrangCanvas, 0, true);
      // In the wardrobe the pet stays in view, since the items are shown on it.
      if (r != kWardrobe) Main->GoToRoom(kOutOfSightPose);
      if (CameraControl::instance) CameraControl::instance->MoveUnzoom();
      // Any state but None makes GoToCollider ignore taps on room objects, so closing must set it
      // back to None.
      EnumControl::CurrectState = EnumControl::What::Arrang;
      game::SetActive(room.GiftObj, false);
    }
    EDLights(0);
    co_return;
  }
  // Closing does not compare rooms: it restores whichever room is current after the wait.
  game::SetActive(HUD, true);
  ShowActionCanvases(r, true);
  game::SetActive(ChangeItemUI, false);
  game::SetEntryActive(room.ArrangCanvas, 0, false);
  // ArrangSelection leaves the chosen class's button disabled, so all are enabled again for the
  // next opening.
  for (const eng::Ref<eng::Button>& b : room.Buttons)
    if (eng::Button* button = b.get()) button->interactable = true;
  // Puts the stored selections back, replacing a furniture preview that was browsed but not
  // selected.
  RefreshAll();
  Main->GoToRoom(r == kWardrobe ? kWardrobePose : r);
  if (CameraControl::instance) CameraControl::instance->MoveZoom();
  EnumControl::CurrectState = EnumControl::What::None;
  CharacterControll::IsInsideBedroom = false;
  EDLights(1);
}

// Opens class i at its stored selection. The class and index are set first because Shown,
// ButtonStateSet and the preview all read them. RefreshAll then drops the preview left by the
// class browsed before, and the new preview goes on last.
void RoomManager::ArrangSelection(int i) {
  const int r = PrefsSave::LastRoom;
  CurrectClass = i;
  CurrectAsset = Catalog::Selected(r, i);
  if (NameText) NameText->text = TextManager::GetText(Shown().NameOfAsset);
  std::vector<eng::Ref<eng::Button>>& buttons = Current().Buttons;
  for (size_t n = 0; n < buttons.size(); ++n)
    if (eng::Button* b = buttons[n].get()) b->interactable = static_cast<int>(n) != i;
  game::SetActive(ChangeItemUI, true);
  ButtonStateSet();
  RefreshAll();
  if (r == kWardrobe) {
    // What the class cannot be worn with comes off before its preview.
    const bool special = GetEngine().Saves().Load("IsSpecial", 0) != 0;
    // These calls change only what is seen; the stored selections stay until Select. Leaving
    // without selecting therefore brings the old outfit back.
    switch (i) {
      case kClothes:
        CreateWard(kSpecial, 0, true);
        break;
      case kSpecial:
        CreateWard(kClothes, 0, true);
        CreateWard(kAccessory1, 0, true);
        CreateWard(kAccessory2, 0, true);
        break;
      case kAccessory1:
        ClearSpecialKeepClothes();
        CreateWard(kAccessory2, 0, true);
        break;
      case kAccessory2:
        ClearSpecialKeepClothes();
        CreateWard(kAccessory1, 0, true);
        break;
      case kEyes:
      case kFur:
        // A stored costume stays on while eyes or fur are browsed; otherwise a costume preview is
        // cleared and the clothes return.
        if (!special) ClearSpecialKeepClothes();
        break;
      default:
        break;
    }
  }
  // True lets the preview show even when the stored IsSpecial flag belongs to the other kind of
  // outfit.
  CreateAsset(CurrectClass, CurrectAsset, true);
  SoundManager::PlayGlobal(5);
}

// Steps forward for a nonzero i, else back, wrapping at both ends. With 5 items, 4 goes forward to
// 0, and 0 goes back to (0 + 5 - 1) % 5 = 4. Adding count first keeps the remainder from going
// negative. The class must hold at least one item, as count is the divisor.
void RoomManager::LR(int i) {
  const int count = static_cast<int>(Current().Assets->Classes.at(CurrectClass).Items.size());
  CurrectAsset = i != 0 ? (CurrectAsset + 1) % count : (CurrectAsset + count - 1) % count;
  if (NameText) NameText->text = TextManager::GetText(Shown().NameOfAsset);
  CreateAsset(CurrectClass, CurrectAsset, true);
  ButtonStateSet();
  SoundManager::PlayGlobal(2);
  if (PrefsSave::LastRoom == kWardrobe) Main->PlayAnim("ArrowIddle", 0, 0, 0);
}

void RoomManager::ButtonStateSet() {
  const int r = PrefsSave::LastRoom;
  Catalog::BuyIt(r, CurrectClass, 0);  // item 0 is always free
  const Item& shown = Shown();
  const bool selected = CurrectAsset == Catalog::Selected(r, CurrectClass);
  const bool owned = Catalog::IsOwned(r, CurrectClass, CurrectAsset);
  // Exactly one entry is active: 0 for the selected item, 1 for owned but not selected, 2 for the
  // price button.
  game::SetEntryActive(ButtonsState, 0, selected);
  game::SetEntryActive(ButtonsState, 1, !selected && owned);
  game::SetEntryActive(ButtonsState, 2, !selected && !owned);
  if (!selected && !owned) {
    if (PriceCount) PriceCount->text = std::to_string(shown.Price);
    const size_t currency = shown.IsDiamond ? 1 : 0;
    if (ImgSetBuy && currency < ImgBuy.size()) ImgSetBuy->sprite = ImgBuy[currency];
  }
  // The slider only shows the item's hue: telling its listener would write this preview's hue into
  // the eyes item that is worn.
  CharacterControll::CanHue = !shown.Hue.empty();
  if (eng::Slider* slider = Slid.get()) {
    slider->Object().SetActive(CharacterControll::CanHue);
    slider->SetValueWithoutNotify(CharacterControll::CanHue ? shown.Hue[0] : 0);
  }
}

// Checks the balance, then pays, records ownership and selects in one Purchase call. Sounds,
// particles and the analytics event wait until that call reports success.
void RoomManager::Buy() {
  const int r = PrefsSave::LastRoom;
  const Item& shown = Shown();
  const int32_t price = shown.Price;
  const bool diamonds = shown.IsDiamond;
  const std::string name = shown.NameOfAsset;
  const int64_t balance = diamonds ? PrefsSave::Diamonds : PrefsSave::Coins;
  // Having exactly the price is enough: 100 coins for an item at 100 leaves 0 and passes. The
  // refusal names the full price, not the shortfall.
  if (balance - price < 0) {
    eng::GameObject* button = ButtonsState.size() > 2 ? ButtonsState[2].get() : nullptr;
    game::Refuse(button, diamonds ? "NeedDiamonds" : "NeedCoins", price);
    return;
  }
  // Payment, ownership and selection belong together, so a new step that must succeed or fail with
  // them goes inside this lambda.
  const bool bought = game::Purchase([&] {
    if (diamonds)
      PrefsSave::instance->AdDiamonds(-price);
    else
      PrefsSave::instance->AdCoins(-price);
    Catalog::BuyIt(r, CurrectClass, CurrectAsset);
    Select();
  });
  if (!bought) {
    game::Refuse(ButtonsState.size() > 2 ? ButtonsState[2].get() : nullptr, "NotSaved");
    return;
  }
  SoundManager::PlayGlobal(1);
  if (r == kWardrobe) {
    Main->PlayAnim("Buy_Iddle", 0, 0, 0);
    if (UIManager::instance) UIManager::instance->CreateParticlePotion();
    SoundManager::PlayGlobal(19);
  }
  eng::GameObject* set = Current().Roomm.get();
  Ads::Flurry2(set ? set->Name() : std::string(), name);
}

// Stores the shown item as the class's choice. In the wardrobe it also resets the classes that
// cannot be worn with it; eyes and fur exclude nothing.
void RoomManager::Select() {
  const int r = PrefsSave::LastRoom;
  Catalog::Select(r, CurrectClass, CurrectAsset);
  ButtonStateSet();
  if (r == kWardrobe) {
    // Only one of: clothes with accessories, or a special costume; and one accessory at a time.
    eng::SaveStore& saves = GetEngine().Saves();
    // Only the stored choice becomes item 0. The pet itself was already stripped by
    // ArrangSelection when the class was opened.
    auto reset = [](std::initializer_list<int> classes) {
      for (int c : classes) Catalog::Select(kWardrobe, c, 0);
    };
    switch (CurrectClass) {
      case kClothes:
        reset({kSpecial});
        // The flag must change along with the selections, since CreateWard reads it to choose
        // between clothes and costume at the next refresh.
        saves.Save("IsSpecial", 0);
        break;
      case kSpecial:
        // This runs for item 0 too, so choosing no costume also leaves clothes and accessories at
        // item 0.
        reset({kClothes, kAccessory1, kAccessory2});
        // Item 0 is "no costume": choosing it must not count as wearing one.
        saves.Save("IsSpecial", CurrectAsset != 0 ? 1 : 0);
        break;
      case kAccessory1:
        // Clothes are left out because they may be worn with an accessory.
        reset({kSpecial, kAccessory2});
        saves.Save("IsSpecial", 0);
        break;
      case kAccessory2:
        reset({kSpecial, kAccessory1});
        saves.Save("IsSpecial", 0);
        break;
      default:
        break;
    }
  }
  SoundManager::PlayGlobal(5);
}
