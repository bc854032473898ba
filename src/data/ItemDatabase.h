#pragma once
// The definition of one battle item and the player's stock of it.
//
// Loaded from a JSON object: {"itemID": "hellfire" or 0, "itemName":
// "item_name_hellfire", "source": "Item_hellfire", "avatar": "item_hellfire",
// "maxUsed": 3, "timeLoad": 20}. Every member but itemID is optional.

#include "data/ContentReader.h"
#include "data/ItemID.h"
#include "data/JsonParse.h"

#include <optional>
#include <string>

namespace lw {

class ItemDatabase {
public:
    ItemID itemID = ItemID::hellfire;
    // Object template of the item in battle.
    std::string source;
    // Sprite.
    std::string avatar;
    // The most of this item carried into one battle.
    int maxUsed = 0;
    // Seconds to reload the item in battle.
    float timeLoad = 0;

    // The localised name shown on item lists.
    std::string itemName() const;
    const std::string& itemNameKey() const { return m_itemName; }
    // The localised "describe_item_<item>".
    std::string describe() const;

    // The stored stock ("QuantityItem<item>"); setting it posts ItemsQuantityChanged.
    int quantity() const;
    void SetQuantity(int value) const;
    // What is carried into a battle: min(quantity, maxUsed).
    int count() const;
    // What stays in the inventory: the stock less what the battle selection
    // carries when the item is selected, else the whole stock.
    int countInventory() const;

    // None when the object has no known itemID. Faults go to the reader.
    static std::optional<ItemDatabase> Read(ContentReader& r);
    // The same, faults logged.
    static std::optional<ItemDatabase> FromJson(const Json& json);

private:
    std::string m_itemName;
};

} // namespace lw
