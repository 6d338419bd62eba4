// Builds the room catalogs from their JSON files (the format is in change_items_scriptable.h).
#include <algorithm>
#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "services/change_items_scriptable.h"
#include "services/house_rooms.h"
#include "services/room_frame.h"

namespace {

using namespace game::house_rooms;

using nlohmann::json;

const char* const kRigPath = "art/pet/rig.json";

// One catalog per room, shared by all callers of ForRoom. The reset drops them, so the next engine
// loads its own sprites and templates.
std::map<int, std::shared_ptr<ChangeItemsScriptable>> catalogs;
eng::StaticReset reset{[] { catalogs.clear(); }};

enum class Kind { Furniture, Textures, Special, Attached };

// Class names matter only in the wardrobe, where the match is exact: a name other than these three
// gets its pictures stored as textures.
Kind KindOf(int room, const std::string& class_name) {
  if (room != kWardrobe) return Kind::Furniture;
  if (class_name == "Special") return Kind::Special;
  if (class_name == "Glasses" || class_name == "Hats") return Kind::Attached;
  return Kind::Textures;
}

// "#RRGGBB" as a colour; anything else is a fault of the file.
eng::Color ParseTint(const std::string& text) {
  // Takes unsigned char because isxdigit is undefined for negative char values, which non-ASCII
  // text can give.
  auto hex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  // The whole text is checked first because stoul stops quietly at the first non-hex character:
  // "#F6A2ZZ" would otherwise pass as 0xF6A2.
  if (text.size() != 7 || text[0] != '#' || !std::all_of(text.begin() + 1, text.end(), hex))
    throw std::invalid_argument("tint \"" + text + "\" is not #RRGGBB");
  return eng::Color::Hex(static_cast<uint32_t>(std::stoul(text.substr(1), nullptr, 16)));
}

// The rig's attach points (frame pixels) by name, for pieces worn on the pet.
struct AttachPoints {
  eng::Vec2 hat, glasses;
};

// Takes the first part of that name. A missing part throws, which LoadCatalog turns into an empty
// catalog for the room.
eng::Vec2 RigPivot(const json& rig, const std::string& part) {
  for (const json& p : rig.at("parts"))
    if (p.at("name").get<std::string>() == part)
      return {p.at("pivot").at(0).get<float>(), p.at("pivot").at(1).get<float>()};
  throw std::invalid_argument(std::string(kRigPath) + " has no part \"" + part + "\"");
}

AttachPoints LoadAttachPoints(const eng::Engine& engine) {
  std::optional<std::string> text = engine.Assets().Read(kRigPath);
  if (!text) throw std::invalid_argument(std::string(kRigPath) + " is missing");
  json rig = json::parse(*text);
  return {RigPivot(rig, "HatPoint"), RigPivot(rig, "GlassesPoint")};
}

class CatalogBuilder {
 public:
  CatalogBuilder(eng::Engine& engine, int room) : engine_(engine), room_(room) {}

  // Keeps the classes in file order, since their position is the `what` that the static helpers
  // take. One bad entry throws and gives up the whole catalog.
  ChangeItemsScriptable Build(const json& file) {
    ChangeItemsScriptable catalog;
    for (const json& c : file.at("classes")) {
      ClassOfRoom cls;
      cls.NameOfClass = c.at("name").get<std::string>();
      Kind kind = KindOf(room_, cls.NameOfClass);
      // Must be set before the items are built, because BuildItem reads it; the default stops one
      // class's flag from carrying over to the next.
      front_ = c.value("front", false);
      for (const json& i : c.at("items")) cls.Items.push_back(BuildItem(i, kind, cls.NameOfClass));
      // Item 0 is the default that Selected falls back to, so a class must have at least one item.
      if (cls.Items.empty()) throw std::invalid_argument("class \"" + cls.NameOfClass + "\" has no items");
      catalog.Classes.push_back(std::move(cls));
    }
    return catalog;
  }

 private:
  Item BuildItem(const json& i, Kind kind, const std::string& class_name) {
    Item item;
    item.NameOfAsset = i.at("name").get<std::string>();
    item.Price = i.value("price", 0);
    item.IsDiamond = i.value("diamonds", false);
    item.Hue = i.value("hue", std::vector<float>{});
    if (i.contains("tint")) item.Tint = ParseTint(i.at("tint").get<std::string>());
    std::vector<std::string> art = i.value("art", std::vector<std::string>{});
    std::vector<eng::Sprite> pictures;
    for (const std::string& path : art) pictures.push_back(engine_.Render().LoadSprite("art/" + path));
    if (!pictures.empty()) item.SpriteOfItem = pictures[0];
    // pictures was filled in step with art, so n names the same picture in both.
    for (size_t n = 0; n < pictures.size(); ++n) {
      const eng::Sprite& p = pictures[n];
      switch (kind) {
        case Kind::Furniture:
          // Anchoring each picture at its own centre makes the pivot 0.5, 0.5, whatever its place
          // in the room frame.
          item.AssetPrefab.push_back(game::FramePictureTemplate(
              art[n], p, game::RoomFrame::CentreOf(p), game::RoomFrame::kPixelsPerUnit,
              front_ ? game::kOrderFurnitureInFront : game::kOrderFurnitureBehind));
          break;
        case Kind::Textures:
          item.Clothes.push_back({p});
          break;
        case Kind::Special:
          // The first picture is the body texture; each later one becomes a piece hung at the hat
          // point.
          if (n == 0)
            item.Clothes.push_back({p});
          else
            item.AssetPrefab.push_back(game::FramePictureTemplate(
                art[n], p, Points().hat, game::kPetPixelsPerUnit, game::kOrderWornHat));
          break;
        case Kind::Attached:
          item.AssetPrefab.push_back(
              class_name == "Glasses"
                  ? game::FramePictureTemplate(art[n], p, Points().glasses, game::kPetPixelsPerUnit,
                                               game::kOrderWornGlasses)
                  : game::FramePictureTemplate(art[n], p, Points().hat, game::kPetPixelsPerUnit,
                                               game::kOrderWornHat));
          break;
      }
    }
    return item;
  }

  // Reads the rig on first use and keeps it for this builder, so a room without worn pieces loads
  // even when the rig file is missing or broken.
  const AttachPoints& Points() {
    if (!points_) points_ = LoadAttachPoints(engine_);
    return *points_;
  }

  eng::Engine& engine_;
  int room_;
  bool front_ = false;  // the class being read stands in front of the pet
  std::optional<AttachPoints> points_;
};

// Never returns null: a missing or broken file is logged and gives a catalog without classes.
std::shared_ptr<ChangeItemsScriptable> LoadCatalog(eng::Engine& engine, int room) {
  const std::string path = "catalog/room" + std::to_string(room) + ".json";
  auto catalog = std::make_shared<ChangeItemsScriptable>();
  std::optional<std::string> text = engine.Assets().Read(path);
  if (!text) {
    engine.LogLine("Item catalog " + path + " is missing: the room has no items");
    return catalog;
  }
  // The result is assigned only once Build has finished, so a throw halfway leaves the catalog
  // empty, not partly filled. JSON syntax, missing key and type errors all arrive here as
  // std::exception.
  try {
    *catalog = CatalogBuilder(engine, room).Build(json::parse(*text));
  } catch (const std::exception& e) {
    engine.LogLine("Item catalog " + path + " is broken, the room has no items: " + e.what());
  }
  return catalog;
}

}  // namespace

std::shared_ptr<ChangeItemsScriptable> ChangeItemsScriptable::ForRoom(int room) {
  // The slot is a reference into the map, so filling it stores the catalog. An empty one from a
  // failed load is kept too, and the file is not tried again until the reset.
  auto& slot = catalogs[room];
  if (!slot) slot = LoadCatalog(eng::Current(), room);
  return slot;
}
