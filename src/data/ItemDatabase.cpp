#include "data/ItemDatabase.h"

#include "data/GameDatas.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {

int ItemDatabase::quantity() const {
    return GameDatas::GetItemQuantity(itemID);
}

void ItemDatabase::SetQuantity(int value) const {
    GameDatas::SetItemQuantity(itemID, value);
}

int ItemDatabase::count() const {
    return std::min(quantity(), maxUsed);
}

int ItemDatabase::countInventory() const {
    std::vector<ItemID> used = GameDatas::itemsUsed();
    int q = quantity();
    if (std::find(used.begin(), used.end(), itemID) != used.end())
        return q - std::min(q, maxUsed);
    return q;
}

std::optional<ItemDatabase> ItemDatabase::FromJson(const Json& json) {
    if (!json.is_object()) {
        LW_LOG_ERROR("item definition is not a JSON object");
        return std::nullopt;
    }
    ItemDatabase d;
    auto id = json.find("itemID");
    std::optional<ItemID> kind;
    if (id != json.end() && id->is_string())
        kind = EnumFromName<ItemID>(id->get_ref<const std::string&>());
    else if (id != json.end() && id->is_number_integer() && !EnumName(ItemID(id->get<int>())).empty())
        kind = ItemID(id->get<int>());
    if (!kind) {
        LW_LOG_ERROR("item definition without a known itemID: " + json.dump());
        return std::nullopt;
    }
    d.itemID = *kind;
    if (!ReadJsonMember(json, "maxUsed", d.maxUsed) || d.maxUsed < 0) {
        LW_LOG_ERROR("item definition: 'maxUsed' is not a whole number of at least 0");
        return std::nullopt;
    }
    return d;
}

} // namespace lw
