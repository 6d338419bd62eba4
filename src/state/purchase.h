// The one way the game spends for stored goods. Every place that does:
//   food (FoodManager::BuyFood), soap (Bathroom::BuySoap), furniture and clothes (RoomManager::Buy),
//   the sleep potion (UIManager::AdSleepPotion), a mini-game's paid continue
//   (MiniGameControl::PayToContinue), a ride and a turn on it (PlayGroundManager::Buy, PayToPlay).
// Each is one commit of both stores that no kill can split (eng::CommitPurchase).
#pragma once

#include <functional>

namespace game {

// Runs `spend_and_store` (the wallet's spending and the goods' saves) as one purchase. False when it
// could not be committed: the stores and the wallet's balances are as before, and the caller refuses the
// tap with the reason "NotSaved".
bool Purchase(const std::function<void()>& spend_and_store);

}  // namespace game
