#include "rooms/kitchen/food_manager.h"

#include "engine/statics.h"
#include "game/instance.h"

eng::Ref<FoodManager> FoodManager::instance;

namespace {
eng::StaticReset reset{[] { FoodManager::instance = {}; }};
}

void FoodManager::OnCreate() { game::RegisterOrRemoveObject(instance, this); }

// The kitchen's stock and shop are not built yet.
void FoodManager::CheckFood() {}
void FoodManager::EDSuper(int) {}
void FoodManager::GetFoodWW() {}
