/*
 * Collects progress towards the birthday and runs the level-up panel with its reward cards.
 * EDLevel with a nonzero value opens the panel, raises the level through UpdateLevel and starts
 * WaitSetLevel, which deals the cards; with 0 it closes the panel and clears them. CrateAsset
 * picks an item class and CratePrefab turns it into either a new item or a payment for a
 * duplicate. Pressing a new item's card calls GoTo, which selects the item, moves to its room and
 * closes the panel. Level and progress are class-wide and are stored as they change.
 */
#include "state/level_manager.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/animation/animator.h"
#include "engine/statics.h"
#include "engine/store/save_store.h"
#include "engine/ui/button.h"
#include "localization/text_manager.h"
#include "services/ads.h"
#include "services/change_items_scriptable.h"
#include "services/house_ports.h"
#include "services/house_rooms.h"
#include "services/instance.h"
#include "services/screen_helpers.h"
#include "services/shared_flags.h"
#include "services/sound_manager.h"
#include "state/prefs_save.h"
#include "state/value_manager.h"

eng::Ref<LevelManager> LevelManager::instance;
int32_t LevelManager::Level = 1;
float LevelManager::LevelFloat = 0;
bool LevelManager::AlreadyGoToBirthday = false;

namespace {

using namespace game::house_rooms;

eng::StaticReset reset{[] {
  LevelManager::instance = {};
  LevelManager::Level = 1;
  LevelManager::LevelFloat = 0;
  LevelManager::AlreadyGoToBirthday = false;
}};

constexpr int32_t kMaxLevel = 30;
constexpr float kFullProgress = 100;
constexpr size_t kCoinSprite = 0;
constexpr size_t kDiamondSprite = 1;
constexpr int kRewardSound = 19;
constexpr float kSparkleStagger = 0.8f;  // seconds between the sparkles of successive duplicate cards

// A reward card as the template lays it out: child 0 a button with its label, child 1 holding the picture.
struct Card {
  eng::GameObject* root = nullptr;
  eng::Button* button = nullptr;
  eng::Text* label = nullptr;
  eng::Image* picture = nullptr;
};

Card SpawnCard(eng::Engine& e, const eng::Template& prefab, eng::GameObject* container) {
  Card card;
  card.root = e.Spawn(prefab, container);
  card.root->SetLocalScale(1);
  // A missing child leaves its pointer null instead of failing here, so the single check below
  // covers every way a card can be laid out wrongly.
  eng::GameObject* face = card.root->ChildCount() > 0 ? card.root->Child(0) : nullptr;
  eng::GameObject* frame = card.root->ChildCount() > 1 ? card.root->Child(1) : nullptr;
  card.button = face ? face->Get<eng::Button>() : nullptr;
  card.label = face && face->ChildCount() > 0 ? face->Child(0)->Get<eng::Text>() : nullptr;
  card.picture = frame && frame->ChildCount() > 0 ? frame->Child(0)->Get<eng::Image>() : nullptr;
  if (!card.button || !card.label || !card.picture)
    throw std::logic_error(
        "LevelManager::Prefab: a card needs child 0 with a Button and a Text child, "
        "and child 1 with an Image child");
  return card;
}

// The coin or diamond picture; a missing one draws nothing rather than stopping the reward.
eng::Sprite MoneySprite(const std::vector<eng::Sprite>& sprites, bool diamond) {
  size_t index = diamond ? kDiamondSprite : kCoinSprite;
  return index < sprites.size() ? sprites[index] : eng::Sprite{};
}

void PlayPanel(const eng::ObjectRef& panel, const char* state) {
  eng::GameObject* o = panel.get();
  // A panel that is gone or has no animator is skipped, and the caller carries on with its other
  // steps.
  if (eng::Animator* anim = o ? o->Get<eng::Animator>() : nullptr) anim->Play(state, 0);
}

}  // namespace

void LevelManager::OnCreate() {
  game::RegisterOrRemoveObject(instance, this);
}

void LevelManager::OnFirstFrame() {
  eng::SaveStore& saves = GetEngine().Saves();
  // Stored values are forced into range: a level of 45 becomes 30 and a level of 0 becomes 1.
  // Progress loaded as 100 only fills the bar; the birthday waits for the next call of
  // AdToLevelFloat.
  Level = std::clamp(saves.Load("Level", 1), 1, kMaxLevel);
  LevelFloat = std::clamp(saves.Load("LevelPrec", 0.0f), 0.0f, kFullProgress);
  ShowLevel();
}

void LevelManager::AdToLevelFloat(float i) {
  // A gain of 10 at 96 makes 106, which is cut to 100. The surplus is not carried over, because
  // UpdateLevel starts the next level from 0.
  LevelFloat += i;
  if (LevelFloat >= kFullProgress) {
    LevelFloat = kFullProgress;
    bool blocked = ValueManager::IsSleeping || UiFlags::InUI || ValueManager::IsInBath ||
                   ValueManager::isInToilet || PrefsSave::LastRoom == kWardrobe;
    if (blocked) {
      // Held at 100: the next gain while nothing blocks opens the birthday.
      GetEngine().LogLine("Cannot Load LevelUp");
    } else if (!AlreadyGoToBirthday) {
      if (RoomPort* rooms = RoomPort::slot.get()) rooms->EnterBirthday();
      AlreadyGoToBirthday = true;
    }
  }
  if (eng::Image* bar = FillImg.get()) bar->fill_amount = LevelFloat / kFullProgress;
  // Stored after the cut to 100, so a level-up that was held back is still due after a restart.
  GetEngine().Saves().Save("LevelPrec", LevelFloat);
}

void LevelManager::UpdateLevel() {
  // At level 30 the number stays, but the progress is still cleared and can fill again.
  if (Level < kMaxLevel) ++Level;
  eng::SaveStore& saves = GetEngine().Saves();
  saves.Save("Level", Level);
  // Cleared before ShowLevel and the save below, or the bar and the store would keep the old full
  // progress.
  LevelFloat = 0;
  ShowLevel();
  saves.Save("LevelPrec", LevelFloat);
  Ads::Flurry2("LevelReached : ", std::to_string(Level));
}

void LevelManager::EDLevel(int i) {
  StartRoutine(WaitLevel(i));
}

void LevelManager::SetOnLevel() {
  StartRoutine(WaitSetLevel());
}

void LevelManager::GoTo(int room, int what, int which) {
  StartRoutine(WaitSec(room, what, which));
}

eng::Routine LevelManager::WaitLevel(int i) {
  if (i != 0) {
    // Another screen is up: the level-up waits, progress stays at 100.
    if (UiFlags::InUI) co_return;
    game::SetActive(LevelUpPanel, true);
    PlayPanel(LevelUpPanel, "Enter");
    StartRoutine(WaitSetLevel());
    UpdateLevel();
    // Set only after the check above has passed. From here a second opening call returns early, so
    // the level is not raised twice for one panel.
    UiFlags::InUI = true;
    co_return;
  }
  // The flag drops at the start of the exit, while the panel itself stays active for 0.7 s so its
  // animation can be seen.
  UiFlags::InUI = false;
  PlayPanel(LevelUpPanel, "Exit");
  co_await eng::Wait(0.7);
  game::SetActive(LevelUpPanel, false);
  Ads::ShowBanner("UP");
  // The loop walks a copy of the child list, so removing a card cannot disturb the iteration. The
  // cards go only after the panel is hidden.
  if (eng::GameObject* cards = CaseForPrefabs.get())
    for (eng::GameObject* card : std::vector<eng::GameObject*>(cards->Children())) GetEngine().Remove(card);
}

eng::Routine LevelManager::WaitSetLevel() {
  co_await eng::Wait(0.6);
  StartRoutine(CratePrefabCoinDiamond());
  // The upper bound is not drawn, so this is room 0 or 1, and CrateAsset swaps the kitchen for the
  // bathroom. The bedroom card below is fixed.
  CrateAsset(GetEngine().Rng().Range(0, 2));
  CrateAsset(kBedroom);
}

eng::Routine LevelManager::CratePrefabCoinDiamond() {
  eng::Engine& e = GetEngine();
  // Draws 0 to 19, so coins and diamonds are equally likely. The amount is then 10 to 99 coins or
  // 5 to 14 diamonds.
  bool coins = e.Rng().Range(0, 20) < 10;
  Card card = SpawnCard(e, Prefab, CaseForPrefabs.get());
  itemdiamondcoin = card.root;
  int32_t amount = coins ? e.Rng().Range(10, 100) : e.Rng().Range(5, 15);
  card.label->text = std::to_string(amount);
  card.picture->sprite = MoneySprite(CoinDiamond, !coins);
  // Paid after the card has shown itself; the owner is this manager, so closing the panel does not lose it.
  co_await eng::Wait(1);
  if (PrefsSave* wallet = PrefsSave::instance.get()) {
    if (coins)
      wallet->AdCoins(amount);
    else
      wallet->AdDiamonds(amount);
  }
}

void LevelManager::CrateAsset(int room) {
  if (room == kKitchen) room = kBathroom;  // the kitchen gives no furniture rewards
  if (room < 0 || room >= static_cast<int>(NumLevel.size())) return;
  const std::vector<int32_t>& classes = NumLevel[room].ListCollector;
  if (classes.empty()) return;  // nothing to draw from: no furniture card
  // With three classes the draw gives index 0 or 1; with a single class the draw is skipped and
  // index 0 is used.
  int count = static_cast<int>(classes.size());
  // The last listed class is never drawn when there are two or more.
  randomAsset = count < 2 ? 0 : GetEngine().Rng().Range(0, count - 1);
  CratePrefab(room, classes[randomAsset]);
}

void LevelManager::CratePrefab(int room, int what) {
  std::shared_ptr<ChangeItemsScriptable> catalog = ChangeItemsScriptable::ForRoom(room);
  if (!catalog || what < 0 || what >= static_cast<int>(catalog->Classes.size()) ||
      catalog->Classes[what].Items.empty())
    return;
  const std::vector<Item>& items = catalog->Classes[what].Items;
  // The default item is granted before a free one is looked for, which is why only an index above
  // 0 counts as a new item below.
  ChangeItemsScriptable::BuyIt(room, what, 0);
  Card card = SpawnCard(GetEngine(), Prefab, CaseForPrefabs.get());
  card.root->SetLocalPosition({0, 0, 0});
  // The -1 leads to the duplicate payment, as does an index of 0 or one past the end of the list.
  int item = ChangeItemsScriptable::CanBuy(room, what) ? ChangeItemsScriptable::WhatsFree(room, what) : -1;
  if (item > 0 && item < static_cast<int>(items.size())) {
    // The item is granted when the card is made, not when it is pressed, so closing the panel
    // without pressing loses nothing.
    ChangeItemsScriptable::BuyIt(room, what, item);
    card.label->text = TextManager::GetText(items[item].NameOfAsset);
    card.picture->sprite = items[item].SpriteOfItem;
    // The listener keeps a Ref, not the bare pointer, so a press after the manager is gone does
    // nothing.
    eng::Ref<LevelManager> self(this);
    card.button->AddListener([self, room, what, item] {
      if (LevelManager* level = self.get()) level->GoTo(room, what, item);
    });
    return;
  }
  // Every item of the class is owned already: the card pays the default item's price instead.
  const Item& first = items[0];
  // The amount it pays is written on it: a card that only said "DUPLICATE" read as a reward of nothing.
  std::string amount = std::to_string(first.Price);
  // A price of 120 puts " +120" after the translated word.
  amount.insert(0, " +");
  card.label->text = TextManager::GetText("DUPLICATE") + amount;
  card.picture->sprite = MoneySprite(CoinDiamond, first.IsDiamond);
  // Paid at once, unlike the money card, which waits a second.
  if (PrefsSave* wallet = PrefsSave::instance.get()) {
    if (first.IsDiamond)
      wallet->AdDiamonds(first.Price);
    else
      wallet->AdCoins(first.Price);
  }
  CreatePart(first.IsDiamond ? 1 : 0, card.root);
}

void LevelManager::CreatePart(int i, eng::GameObject* Case) {
  if (i < 0 || i >= static_cast<int>(Particles.size()) || !Particles[i] || !Case) return;
  // The delay is set while the copy is built, before its delayed start reads it at activation.
  const eng::Template& sparkle = Particles[i];
  // Copied to a local because x moves on below, while this sparkle must keep its own delay.
  float delay = x;
  // Wraps the template's build step, so only this copy gets the delay and the entry in Particles
  // stays unchanged.
  eng::Template delayed{sparkle.name, [&sparkle, delay](eng::GameObject& root) {
                          sparkle.build(root);
                          if (auto* start = root.GetInChildren<DelayAnimator>(true)) start->Delay = delay;
                        }};
  GetEngine().Spawn(delayed, Case);
  // The sound gets the same delay as the sparkle. Counting from x = 0, the first duplicate starts
  // at 0 s and the second at 0.8 s.
  SoundManager::PlayGlobal(kRewardSound, x, 1);
  x += kSparkleStagger;
}

eng::Routine LevelManager::WaitSec(int room, int what, int which) {
  ChangeItemsScriptable::Select(room, what, which);
  if (RoomPort* rooms = RoomPort::slot.get()) rooms->RefreshAll();
  co_await eng::Wait(0.5);
  // The slot is read again because the rooms may have gone during the wait. The panel is closed
  // below even then.
  if (RoomPort* rooms = RoomPort::slot.get()) {
    rooms->GoToRoom(room);
    rooms->GoToArr(1, 0);
    rooms->ArrangSelection(what);
  }
  EDLevel(0);
}

void LevelManager::ShowLevel() {
  for (const eng::Ref<eng::Text>& label : TextLevel)
    if (eng::Text* t = label.get()) t->text = std::to_string(Level);
  if (eng::Image* bar = FillImg.get()) bar->fill_amount = LevelFloat / kFullProgress;
}

std::span<const eng::MessageEntry> LevelManager::Messages() const {
  // Static because the returned span only points at the entries, which must outlive the call.
  static const eng::MessageEntry entries[] = {
      eng::Message("EDLevel", &LevelManager::EDLevel),
      eng::Message("SetOnLevel", &LevelManager::SetOnLevel),
  };
  return entries;
}
