#pragma once
// One equipment item a hero owns: its kind, rank (stars, 1-5), level (1-30)
// and whether the hero wears it. A hero's items are kept as a dictionary
// from an item key to this record (HeroEquipments), stored as JSON with the
// members "Item1" to "Item4" in this order.

#include "data/EquipmentID.h"
#include "data/JsonParse.h"

#include <map>

namespace lw {

struct EquipmentRecord {
    EquipmentID equipmentID = EquipmentID::none;
    int rank = 0;
    int level = 0;
    bool used = false;

    bool operator==(const EquipmentRecord&) const = default;
};

using HeroEquipments = std::map<int, EquipmentRecord>;

template <> struct JsonCodec<EquipmentRecord> {
    static Json Write(const EquipmentRecord& v) {
        Json j = Json::object();
        j["Item1"] = JsonCodec<EquipmentID>::Write(v.equipmentID);
        j["Item2"] = v.rank;
        j["Item3"] = v.level;
        j["Item4"] = v.used;
        return j;
    }
    static bool Read(const Json& j, EquipmentRecord& out) {
        return j.is_object() && ReadJsonMember(j, "Item1", out.equipmentID) && ReadJsonMember(j, "Item2", out.rank) &&
               ReadJsonMember(j, "Item3", out.level) && ReadJsonMember(j, "Item4", out.used);
    }
};

} // namespace lw
