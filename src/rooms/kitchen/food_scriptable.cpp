/*
 * Loads the food catalogue from JSON and keeps it in one shared object, together with the stock
 * counts held in the save store. The first call of Shared builds the object and fills in the
 * counts; later callers get the same one. BuyElement and RemoveItem change a count in memory and
 * write it to the store in the same call, while SetCount goes the other way and overwrites memory
 * from the store.
 */
#include "rooms/kitchen/food_scriptable.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/engine.h"
#include "engine/render/renderer.h"
#include "engine/statics.h"
#include "engine/store/keys.h"
#include "engine/store/save_store.h"
#include "engine/store/value_ranges.h"

namespace {

const char* const kCatalogPath = "catalog/food.json";

std::shared_ptr<FoodScriptable> shared_catalog;
eng::StaticReset reset{[] { shared_catalog.reset(); }};

// Price, amount and art must be present, or at() throws and LoadCatalog gives up the whole file;
// an entry without "diamonds" is priced in coins.
Food ReadFood(eng::Engine& engine, const nlohmann::json& entry) {
  Food food;
  food.Price = entry.at("price").get<int32_t>();
  food.IsDiamond = entry.value("diamonds", false);
  food.HowMuchAd = entry.at("amount").get<int32_t>();
  food.Spritee.push_back(engine.Render().LoadSprite("art/" + entry.at("art").get<std::string>()));
  return food;
}

std::shared_ptr<FoodScriptable> LoadCatalog(eng::Engine& engine) {
  auto catalog = std::make_shared<FoodScriptable>();
  std::optional<std::string> text = engine.Assets().Read(kCatalogPath);
  if (!text) {
    engine.LogLine(std::string("Food catalog ") + kCatalogPath + " is missing: the kitchen has no food");
    return catalog;
  }
  try {
    const nlohmann::json file = nlohmann::json::parse(*text);
    for (const nlohmann::json& entry : file.at("foods"))
      catalog->FoodCollection.push_back(ReadFood(engine, entry));
  } catch (const std::exception& e) {
    // Entries read before the bad one are dropped too, so no caller sees half a catalogue.
    catalog->FoodCollection.clear();
    engine.LogLine(std::string("Food catalog ") + kCatalogPath +
                   " is broken, the kitchen has no food: " + e.what());
  }
  return catalog;
}

}  // namespace

std::shared_ptr<FoodScriptable> FoodScriptable::Shared() {
  // An empty catalogue from a failed load is kept as well, so the file is not tried again until
  // the reset.
  if (!shared_catalog) {
    shared_catalog = LoadCatalog(eng::Current());
    shared_catalog->SetCount();
  }
  return shared_catalog;
}

std::string FoodScriptable::CountKey(int i) {
  return eng::StoreKey("Food", i);
}

void FoodScriptable::SetCount() {
  eng::SaveStore& saves = eng::Current().Saves();
  for (size_t i = 0; i < FoodCollection.size(); ++i)
    FoodCollection[i].HowMuch = saves.Load(CountKey(static_cast<int>(i)), int32_t{0});
}

void FoodScriptable::BuyElement(int i) {
  Food* food = ItemAt(i);
  if (!food) return;
  // At the int32_t maximum the count stays put instead of wrapping to a negative number.
  food->HowMuch = eng::SaturatingAdd(food->HowMuch, 1);
  eng::Current().Saves().Save(CountKey(i), food->HowMuch);
}

void FoodScriptable::RemoveItem(int i) {
  Food* food = ItemAt(i);
  if (!food) return;
  if (food->HowMuch >= 1) food->HowMuch -= 1;
  eng::Current().Saves().Save(CountKey(i), food->HowMuch);
}

Food* FoodScriptable::ItemAt(int i) {
  if (i >= 0 && i < static_cast<int>(FoodCollection.size())) return &FoodCollection[static_cast<size_t>(i)];
  eng::Current().LogLine("No food " + std::to_string(i) + " in the catalog");
  return nullptr;
}
