#pragma once
// The definition of one equipment kind, and the rules that every kind shares:
// ranks 1-5, levels 1-30, the crystal price of a level-up and the bonus set
// of one item at a rank and level.
//
// Loaded from a JSON object: {"equipmentID": "skull" or 8, "icon": "sprite name"}.
// Definitions are shared and never changed by their users.

#include "data/ContentReader.h"
#include "data/EquipmentAbilities.h"
#include "data/EquipmentID.h"
#include "data/JsonParse.h"

#include <optional>
#include <string>

namespace lw {

class EquipmentDatabase {
public:
    EquipmentID equipmentID = EquipmentID::none;
    std::string icon;

    virtual ~EquipmentDatabase() = default;

    // The localised "equipment_describe_<kind>".
    virtual std::string describe() const;
    // The localised "equipment_name_<kind>".
    std::string equipmentName() const;

    int levelMax() const { return 30; }
    int rankMax() const { return 5; }
    // Crystals to raise an item of this kind from `level` to the next: 6 x level + 40.
    int GetPriceUpgradeLevel(int level) const { return 6 * level + 40; }

    // The bonus set of one item: its kind's one field gets
    // ((rank - 1) x 0.5 + 1) x (((level - 1) x 0.1 + 1) x base), in single
    // precision; every other field, and every field of kind none, is 0.
    EquipmentAbilities GetAbilities(int rank, int level) const;
    static EquipmentAbilities GetAbilities(EquipmentID kind, int rank, int level);

    // None when the object has no known equipmentID or a member does not
    // read. Faults go to the reader.
    static std::optional<EquipmentDatabase> Read(ContentReader& r);
    // The same, faults logged.
    static std::optional<EquipmentDatabase> FromJson(const Json& json);
};

} // namespace lw
