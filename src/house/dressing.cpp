// Placing the chosen items: furniture at the creation points of the room, dressing on the pet.
#include <stdexcept>

#include "character/character_controll.h"
#include "engine/render/sprite_renderer.h"
#include "engine/store/save_store.h"
#include "house/house_state.h"
#include "house/room_manager.h"
#include "rewards/task_currect.h"
#include "services/house_rooms.h"
#include "state/prefs_save.h"

namespace {

using namespace game::house_rooms;
using Catalog = ChangeItemsScriptable;

constexpr double kLeaveWardrobeWait = 0.2;  // seconds (scaled)

// The item's texture n; none for an item that has no picture (item 0: nothing worn).
eng::Sprite Texture(const Item& it, size_t n) {
  // Entry 0 is the body texture or pattern and entry 1 a second one, for eyes and fur. A missing
  // entry gives an empty sprite instead of reading past the list.
  return n < it.Clothes.size() ? it.Clothes[n].Textures : eng::Sprite{};
}

// The template for creation point n: the only one, or the one of that point.
const eng::Template* TemplateFor(const Item& it, size_t n) {
  // A point beyond a longer list gets nullptr, which PlaceAt treats as leaving that point empty.
  if (it.AssetPrefab.size() == 1) return &it.AssetPrefab[0];
  return n < it.AssetPrefab.size() ? &it.AssetPrefab[n] : nullptr;
}

int IsSpecial() {
  return eng::Current().Saves().Load("IsSpecial", 0);
}

}  // namespace

// A missing catalog throws logic_error, and a bad room, class or index throws out_of_range through
// at(). The reference points into the shared catalog, so nothing is copied.
const Item& RoomManager::ItemOf(int room, int cls, int index) const {
  const std::shared_ptr<ChangeItemsScriptable>& catalog = Rooms.at(room).Assets;
  if (!catalog)
    throw std::logic_error("Room " + std::to_string(room) + " has no item catalog (Room::Assets)");
  return catalog->Classes.at(cls).Items.at(index);
}

const Item& RoomManager::Shown() const {
  return ItemOf(PrefsSave::LastRoom, CurrectClass, CurrectAsset);
}

// Empties the point first, then puts the item's template there. The loop walks a copy of the child
// list, so removing objects cannot disturb it. With keep_world the copy is spawned free and
// attached afterwards, without resetting its rotation and scale; otherwise both are reset under
// the point.
void RoomManager::PlaceAt(const Item& it, const eng::ObjectRef& point, size_t n, bool keep_world) {
  eng::GameObject* p = point.get();
  if (!p) return;
  eng::Engine& engine = GetEngine();
  for (eng::GameObject* old : std::vector<eng::GameObject*>(p->Children())) engine.Remove(old);
  const eng::Template* t = TemplateFor(it, n);
  // The old children are already gone here, so an item without templates simply clears the point.
  if (!t) return;
  eng::GameObject* copy;
  if (keep_world) {
    copy = engine.Spawn(*t);
    copy->SetParent(p, true);
  } else {
    copy = engine.Spawn(*t, p);
    copy->SetLocalRotation({});
    copy->SetLocalScale(1);
  }
  copy->SetLocalPosition({});
  // With several points these two end up holding the last one placed.
  Prefab = *t;
  item = copy;
}

// IsFromCode matters only in the wardrobe. A class without creation points is ignored, but an
// index outside the class throws in ItemOf.
void RoomManager::CreateAsset(int Class, int Asset, bool IsFromCode) {
  const int r = PrefsSave::LastRoom;
  if (r == kWardrobe) {
    CreateWard(Class, Asset, IsFromCode);
    return;
  }
  Room& room = Current();
  if (Class < 0 || Class >= static_cast<int>(room.CreatePoint.size())) return;
  const Item& it = ItemOf(r, Class, Asset);
  const std::vector<eng::ObjectRef>& points = room.CreatePoint[Class].CreatePoint;
  for (size_t n = 0; n < points.size(); ++n) PlaceAt(it, points[n], n, true);
}

// Clothes and special costume write the same texture slot, so with IsFromCode false the stored
// IsSpecial flag decides which of them may. Passing true skips that test, for previews and for
// taking things off. A skipped class keeps whatever is already on the pet, and a class with no
// creation points changes nothing, textures included.
void RoomManager::CreateWard(int Class, int Asset, bool IsFromCode) {
  Room& wardrobe = Rooms.at(kWardrobe);
  if (!wardrobe.Assets || Class < 0 || Class >= static_cast<int>(wardrobe.CreatePoint.size())) return;
  const Item& it = ItemOf(kWardrobe, Class, Asset);
  const int special = IsSpecial();
  const std::vector<eng::ObjectRef>& points = wardrobe.CreatePoint[Class].CreatePoint;
  for (size_t n = 0; n < points.size(); ++n) {
    switch (Class) {
      case kClothes:
        if (special != 0 && !IsFromCode) break;
        Main->SetTex("Texture2D_Wardrobe", Texture(it, 0), {});
        break;
      case kSpecial:
        if (special != 1 && !IsFromCode) break;
        Main->SetTex("Texture2D_Wardrobe", Texture(it, 0), {});
        PlaceAt(it, points[n], n, false);
        break;
      case kAccessory1:
      case kAccessory2:
        PlaceAt(it, points[n], n, false);
        break;
      case kEyes:
        Main->SetTex("eyes", Texture(it, 0), Texture(it, 1));
        break;
      case kFur:
        Main->SetTex("Texture2D_Fur", Texture(it, 0), Texture(it, 1));  // the body's and the head's pattern
        SetFurColour(it.Tint);
        break;
      default:
        break;
    }
  }
}

void RoomManager::SetFurColour(eng::Color tint) {
  // The fur parts read their colour from the body meshes' materials.
  for (size_t m = 0; m < 2 && m < Main->Meshes.size(); ++m)
    if (eng::SpriteRenderer* mesh = Main->Meshes[m].get(); mesh && mesh->material)
      mesh->material->SetColor("_FurColor", tint);
}

void RoomManager::ShowSelectedClothes() {
  const Item& clothes = ItemOf(kWardrobe, kClothes, Catalog::Selected(kWardrobe, kClothes));
  Main->SetTex("Texture2D_Wardrobe", Texture(clothes, 0), {});
}

// Item 0 of the special class also overwrites the shared clothes texture, so the stored clothes
// are put back, unless a costume is the stored choice.
void RoomManager::ClearSpecialKeepClothes() {
  CreateWard(kSpecial, 0, true);
  if (IsSpecial() == 0) ShowSelectedClothes();
}

void RoomManager::RefreshAll() {
  const int r = PrefsSave::LastRoom;
  const std::shared_ptr<ChangeItemsScriptable>& catalog = Current().Assets;
  if (!catalog) return;
  for (int c = 0; c < static_cast<int>(catalog->Classes.size()); ++c)
    CreateAsset(c, Catalog::Selected(r, c), false);
}

// Works on the wardrobe whichever room is current, unlike RefreshAll.
void RoomManager::RefreshWard() {
  const std::shared_ptr<ChangeItemsScriptable>& catalog = Rooms.at(kWardrobe).Assets;
  if (!catalog) return;
  for (int c = 0; c < static_cast<int>(catalog->Classes.size()); ++c)
    CreateWard(c, Catalog::Selected(kWardrobe, c), false);
}

void RoomManager::DestroySomething(int i) {
  CreateWard(i, 0, true);
}

void RoomManager::ExitWard() {
  StartRoutine(WaitSecWard());
}

void RoomManager::LeaveArrange() {
  if (PrefsSave::LastRoom == kWardrobe)
    ExitWard();
  else
    GoToArrang(0);
}

eng::Routine RoomManager::WaitSecWard() {
  GoToArr(0, 1);
  // Takes off previews that were never selected: accessories when a costume is stored, else the
  // costume.
  if (IsSpecial() != 0) {
    CreateWard(kAccessory1, 0, true);
    CreateWard(kAccessory2, 0, true);
  } else {
    CreateWard(kSpecial, 0, true);
  }
  co_await eng::Wait(kLeaveWardrobeWait);
  GoToRoom(kBedroom);  // the house's machine again, and the pet dressed again from the store
  if (game::WearsWholeOutfit()) TaskCurrect::SendMessagee("wardrobeall", 1);
  Main->LoadHue();
}
