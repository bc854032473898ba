#pragma once
// The equipment-collection board ("BoardEquipmentCollection"): per hero,
// the pieces picked up so far in the battle. It is opened over the paused
// battle by the HUD's equipment button and fills itself from the battle's
// collection when it opens; Close resumes the battle.
//
// Contract
// - Setup(inventory): every row hidden, then one row per hero in the
//   inventory's order (as many as there are rows).
// Frame loop only.

#include "battle/boards/EquipmentCollectionItem.h"
#include "battle/state/GamePlay_EquipmentCollection.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/IBoard.h"

#include <vector>

namespace lw {

class BoardEquipmentCollection final : public Component, public IBoard {
public:
    std::vector<Handle<EquipmentCollectionItem>> equipmentCollectionItems;

    void Setup(const GamePlay_EquipmentCollection::Inventory& inventory);
    void Close();

    void OnBegin() override;
    void OnClose() override {}

    static void Reflect(Fields<BoardEquipmentCollection>& f) {
        f.Field("equipmentCollectionItems", &BoardEquipmentCollection::equipmentCollectionItems);
    }
};

} // namespace lw
