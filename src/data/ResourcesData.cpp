#include "data/ResourcesData.h"

#include "platform/Log.h"

namespace lw {
namespace {

struct Content {
    std::vector<EquipmentDatabase> equipments;
    std::vector<ItemDatabase> items;
    int countStage = 0;
    int countVIP = 0;
};

Content& C() {
    static Content c;
    return c;
}

template <class T> bool LoadList(const Json& list, std::vector<T>& out, const char* what) {
    out.clear();
    if (!list.is_array()) {
        LW_LOG_ERROR(std::string(what) + " definitions: not a JSON array");
        return false;
    }
    bool all = true;
    for (const Json& e : list) {
        if (std::optional<T> d = T::FromJson(e))
            out.push_back(std::move(*d));
        else
            all = false;
    }
    return all;
}

} // namespace

const std::vector<EquipmentDatabase>& ResourcesData::GetEquipmentDatabases() {
    return C().equipments;
}

const EquipmentDatabase* ResourcesData::GetEquipmentDatabase(EquipmentID id) {
    for (const EquipmentDatabase& d : C().equipments)
        if (d.equipmentID == id)
            return &d;
    return nullptr;
}

const std::vector<ItemDatabase>& ResourcesData::GetItemDatabases() {
    return C().items;
}

const ItemDatabase* ResourcesData::GetItemDatabase(ItemID id) {
    for (const ItemDatabase& d : C().items)
        if (d.itemID == id)
            return &d;
    return nullptr;
}

int ResourcesData::GetCountStage() {
    return C().countStage;
}

int ResourcesData::GetCountVIPDatabases() {
    return C().countVIP;
}

bool ResourcesData::LoadEquipmentDatabases(const Json& list) {
    return LoadList(list, C().equipments, "equipment");
}

bool ResourcesData::LoadItemDatabases(const Json& list) {
    return LoadList(list, C().items, "item");
}

void ResourcesData::SetCountStage(int count) {
    if (!LW_CHECK(count >= 0))
        count = 0;
    C().countStage = count;
}

void ResourcesData::SetCountVIPDatabases(int count) {
    if (!LW_CHECK(count >= 0))
        count = 0;
    if (count < 2)
        LW_LOG_ERROR("fewer than 2 VIP levels defined: VIP points cannot raise the level");
    C().countVIP = count;
}

void ResourcesData::Clear() {
    C() = Content{};
}

} // namespace lw
