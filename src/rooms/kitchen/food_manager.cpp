// The plate row: the stock on its plates, the turning arrows and the free-food plate.
#include "rooms/kitchen/food_manager.h"

#include <algorithm>

#include "engine/statics.h"
#include "engine/store/pref_store.h"
#include "rooms/kitchen/food_holder.h"
#include "services/ads.h"
#include "services/instance.h"
#include "services/sound_manager.h"

// Held as a Ref and checked with get() before use, so the static calls do nothing when no manager
// is alive.
eng::Ref<FoodManager> FoodManager::instance;
bool FoodManager::Moving = false;

namespace {

// Moving is cleared along with the instance, because a value left true would make GoToCaseSuper
// drop every page change.
eng::StaticReset reset{[] {
  FoodManager::instance = {};
  FoodManager::Moving = false;
}};

constexpr int kShownPlates = 3;
constexpr int kArrowSound = 2;
constexpr int kVideoFoods = 35;  // the free-food video gives one of foods 0..34
const char* const kVideoPlateName = "WW";

bool TutorialFinished(eng::Engine& e) {
  return e.Prefs().GetInt("IsTutorial", 0) == 1;
}

}  // namespace

void FoodManager::OnCreate() {
  if (game::RegisterOrRemoveObject(instance, this)) game::Register(FoodPort::slot, this);
}

// The offer is settled once per entry and kept in video_offered_, so turning the row later cannot
// bring back a plate that was not offered. The counts are reloaded here, but the plates stay as
// they are until a rebuild.
void FoodManager::OnActivate() {
  video_offered_ = Ads::IHaveWW && TutorialFinished(GetEngine());
  game::SetActive(FoodWatchVideoButton, video_offered_);
  if (FoodCollection) FoodCollection->SetCount();
}

void FoodManager::CheckFood() {
  if (FoodManager* manager = instance.get()) manager->RebuildRow();
}

// Replaces the plates with new ones made from the stock. The count starts at 1 for the free-food
// plate, which is left in the row because FoodWatchVideoButton refers to it.
void FoodManager::RebuildRow() {
  CountOfPlates = 1;
  eng::GameObject* row = CaseForFood.get();
  if (!row) return;
  eng::Engine& e = GetEngine();
  std::vector<eng::GameObject*> old = row->Children();
  for (eng::GameObject* child : old)
    if (child->Name() != kVideoPlateName) e.Remove(child);
  if (FoodCollection) {
    const std::vector<Food>& foods = FoodCollection->FoodCollection;
    for (size_t i = 0; i < foods.size(); ++i) {
      const Food& food = foods[i];
      // Foods out of stock get no plate, so a plate's place in the row can differ from its
      // catalogue index; that is why SetIt is given i.
      if (food.HowMuch <= 0) continue;
      eng::GameObject* plate = e.Spawn(FoodHold, row);
      plate->SetLocalScale(1);
      plate->SetLocalPosition({});
      if (auto* holder = plate->Get<FoodHolder>())
        holder->SetIt(food.Spritee.empty() ? eng::Sprite{} : food.Spritee[0], static_cast<int>(i),
                      food.HowMuch, food.HowMuchAd);
      item = plate;
      ++CountOfPlates;
    }
  }
  // With one food in stock CountOfPlates is 2 and one empty plate is added; with two or more foods
  // none is. Empty plates are not counted.
  for (int n = CountOfPlates; n < kShownPlates; ++n) {
    eng::GameObject* empty = e.Spawn(Plate, row);
    empty->SetLocalScale(1);
    empty->SetLocalPosition({});
    item2 = empty;
  }
  // Three foods in stock make 4 places, the first count at which a plate is left over to turn to.
  for (const eng::ObjectRef& arrow : ArrowsBttns) game::SetActive(arrow, CountOfPlates >= 4);
  // A turn may have hidden the free-food plate; it takes its place again in the new row.
  ShowFirstThree();
}

void FoodManager::RemoveFood(int i) {
  if (const Food* food = FoodAt(i); food && food->HowMuch >= 1) FoodCollection->RemoveItem(i);
  RebuildRow();
}

void FoodManager::TryRefresh() {
  ShowFirstThree();
}

// Moves one end plate to the other end: from A B C D, true gives D A B C and false gives B C D A.
void FoodManager::Arrows(bool R) {
  eng::GameObject& row = Object();
  const int count = row.ChildCount();
  if (count >= 4) {
    ListOfObj.assign(row.Children().begin(), row.Children().end());
    if (R)
      ListOfObj.back()->SetSiblingIndex(0);
    else
      ListOfObj.front()->SetSiblingIndex(count - 1);
    ShowFirstThree();
  }
  SoundManager::PlayGlobal(kArrowSound, 0, 1);
}

void FoodManager::ShowFirstThree() {
  eng::GameObject* video = FoodWatchVideoButton.get();
  const std::vector<eng::GameObject*> children = Object().Children();
  for (size_t k = 0; k < children.size(); ++k) {
    // An unoffered free-food plate among the first three stays hidden but still uses up its place.
    bool shown = k < kShownPlates && (children[k] != video || video_offered_);
    children[k]->SetActive(shown);
  }
}

void FoodManager::WatchVideoPlate() {
  if (Ads::IHaveWW)
    Ads::ShowVideo("FoodWV");
  else if (TutorialFinished(GetEngine()))
    EDSuper(1);
}

void FoodManager::GetFoodWW() {
  if (!FoodCollection) return;
  // A short catalogue lowers the limit: 40 entries give a draw from 0..34, 10 entries one from
  // 0..9.
  int choices = std::min(kVideoFoods, static_cast<int>(FoodCollection->FoodCollection.size()));
  if (choices <= 0) return;
  FoodCollection->BuyElement(GetEngine().Rng().Range(0, choices));
  RebuildRow();
}

// The pointer leads into the catalogue itself, so a count changed by BuyElement shows through it.
const Food* FoodManager::FoodAt(int i) const {
  if (!FoodCollection || i < 0 || i >= static_cast<int>(FoodCollection->FoodCollection.size()))
    return nullptr;
  return &FoodCollection->FoodCollection[static_cast<size_t>(i)];
}

std::span<const eng::MessageEntry> FoodManager::Messages() const {
  static const eng::MessageEntry entries[] = {
      {"EDSuper", [](eng::Component&, const eng::MessageArg& a) { FoodManager::EDSuper(eng::ArgInt(a)); }},
      eng::Message("ArrowSuper", &FoodManager::ArrowSuper),
      eng::Message("BuyFood", &FoodManager::BuyFood),
      eng::Message("Arrows", &FoodManager::Arrows),
      eng::Message("WatchVideoPlate", &FoodManager::WatchVideoPlate),
  };
  return entries;
}
