#pragma once
// The definition of one battle item and the player's stock of it.
//
// Loaded from a JSON object: {"itemID": "hellfire" or 0, "maxUsed": 3}.

#include "data/ItemID.h"
#include "data/JsonParse.h"

#include <optional>

namespace lw {

class ItemDatabase {
public:
    ItemID itemID = ItemID::hellfire;
    // The most of this item carried into one battle.
    int maxUsed = 0;

    // The stored stock ("QuantityItem<item>"); setting it posts ItemsQuantityChanged.
    int quantity() const;
    void SetQuantity(int value) const;
    // What is carried into a battle: min(quantity, maxUsed).
    int count() const;
    // What stays in the inventory: the stock less what the battle selection
    // carries when the item is selected, else the whole stock.
    int countInventory() const;

    // None (logged) when the object has no known itemID.
    static std::optional<ItemDatabase> FromJson(const Json& json);
};

} // namespace lw
