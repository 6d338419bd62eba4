// A level-up card for a class whose items are all owned pays item 0's value, in coins or diamonds, and
// says how much.
#include <gtest/gtest.h>

#include "content/scene_fixture.h"
#include "engine/ui/text.h"
#include "services/change_items_scriptable.h"
#include "state/level_manager.h"

namespace {

class DuplicateCard : public scene_test::SceneTest {};

TEST_F(DuplicateCard, PaysANonZeroAmountInEitherCurrencyAndShowsIt) {
  StartHouse();
  const auto& classes = ChangeItemsScriptable::ForRoom(0)->Classes;
  bool coins_seen = false, diamonds_seen = false;
  for (int cls = 0; cls < static_cast<int>(classes.size()); ++cls) {
    const Item& first = classes[cls].Items[0];
    SCOPED_TRACE(classes[cls].NameOfClass);
    // Owning the whole class first is what turns the card into a duplicate.
    for (int item = 0; item < static_cast<int>(classes[cls].Items.size()); ++item)
      ChangeItemsScriptable::BuyIt(0, cls, item);
    // Read after the purchases, so that they can't affect the differences checked below.
    const int64_t coins = PrefsSave::Coins, diamonds = PrefsSave::Diamonds;
    LevelManager::instance->CratePrefab(0, cls);
    EXPECT_GT(first.Price, 0);
    // Both balances are checked: a first item worth 5 diamonds must add 5 diamonds and 0 coins.
    EXPECT_EQ(PrefsSave::Coins - coins, first.IsDiamond ? 0 : first.Price);
    EXPECT_EQ(PrefsSave::Diamonds - diamonds, first.IsDiamond ? first.Price : 0);
    (first.IsDiamond ? diamonds_seen : coins_seen) = true;
    eng::GameObject* cards = LevelManager::instance->CaseForPrefabs.get();
    const std::string label = cards->Child(cards->ChildCount() - 1)->GetInChildren<eng::Text>(true)->text;
    const std::string amount = std::to_string(first.Price);
    // Compares the end of the label, plus sign included. For 60 it takes the last three characters
    // and expects "+60", so a label ending in "+160" fails.
    EXPECT_EQ(label.substr(label.size() - amount.size() - 1), std::string(1, '+').append(amount)) << label;
  }
  // Without these two checks the test would pass on a catalog that covers a single currency.
  EXPECT_TRUE(coins_seen);
  EXPECT_TRUE(diamonds_seen);
}

}  // namespace
