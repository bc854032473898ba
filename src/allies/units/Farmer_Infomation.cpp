/*
 * Turns an item name in a template into a shared item definition, then lays that item's picture,
 * name and text over the unit's base figures.
 */
#include "allies/units/Farmer_Infomation.h"

#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"

#include <optional>
#include <string>

namespace lw {

bool FieldCodec<const ItemDatabase*>::Read(const nlohmann::json& j, const ItemDatabase*& out, const RefMap& refs) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string())
        return false;
    std::optional<ItemID> id = EnumFromName<ItemID>(j.get_ref<const std::string&>());
    if (!id)
        return false;
    // Without a template root the name must still be a known ItemID, but `out` keeps the value it
    // had and the read succeeds.
    if (refs.templateRoot)
        out = ResourcesData::GetItemDatabase(*id);
    return true;
}

CharacterInfo Farmer_Infomation::GetInformation() const {
    CharacterInfo info = Character_Infomation::GetInformation();
    if (const ItemDatabase* item = database) {
        info.icon = item->avatar;
        info.name = item->itemName();
        info.describe = item->describe();
    }
    return info;
}

} // namespace lw
