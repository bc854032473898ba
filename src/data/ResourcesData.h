#pragma once
// The content root through which the game finds its definitions. It holds
// the definitions loaded so far (equipment kinds and battle items) and the
// number of normal stage maps and of VIP level definitions, which the
// content loader sets.
//
// Lookups by identifier give the first matching definition, or null.
// Definitions are shared and never changed by their users. Frame loop only.

#include "data/EquipmentDatabase.h"
#include "data/ItemDatabase.h"
#include "data/JsonParse.h"

#include <vector>

namespace lw {

class ResourcesData {
public:
    static const std::vector<EquipmentDatabase>& GetEquipmentDatabases();
    static const EquipmentDatabase* GetEquipmentDatabase(EquipmentID id);
    static const std::vector<ItemDatabase>& GetItemDatabases();
    static const ItemDatabase* GetItemDatabase(ItemID id);

    // The number of normal stages.
    static int GetCountStage();
    // The number of VIP level definitions (levels 0 to count - 1).
    static int GetCountVIPDatabases();

    // Replaces the definitions of that kind with those of a JSON array of
    // definition objects. Entries that do not load are logged and skipped;
    // returns false when `list` is not an array or an entry was skipped.
    static bool LoadEquipmentDatabases(const Json& list);
    static bool LoadItemDatabases(const Json& list);
    // A VIP count below 2 is logged: the VIP point rules need two levels.
    static void SetCountStage(int count);
    static void SetCountVIPDatabases(int count);

    // Forgets every definition and count.
    static void Clear();
};

} // namespace lw
