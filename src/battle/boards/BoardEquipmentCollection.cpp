/*
 * Shows the pieces collected in the battle, one row per hero, using just the rows wired into the
 * board. OnBegin reads the collection again at each opening and hands it to Setup.
 */
#include "battle/boards/BoardEquipmentCollection.h"

#include "battle/boards/EquipmentCollectionItem.h"
#include "battle/flow/GamePlay_Controller.h"
#include "platform/GameObject.h"

namespace lw {

void BoardEquipmentCollection::OnBegin() {
    Setup(GamePlay_EquipmentCollection::GetData());
}

void BoardEquipmentCollection::Setup(const GamePlay_EquipmentCollection::Inventory& inventory) {
    // Rows are hidden first, so one filled by an earlier inventory does not stay visible.
    for (const auto& h : equipmentCollectionItems)
        if (EquipmentCollectionItem* row = h.Get())
            row->gameObject()->SetActive(false);
    size_t next = 0;
    for (const auto& [hero, pieces] : inventory) {
        // With 3 rows and 5 heroes, the last 2 heroes get no row.
        if (next >= equipmentCollectionItems.size())
            break;
        if (EquipmentCollectionItem* row = equipmentCollectionItems[next++].Get()) {
            row->gameObject()->SetActive(true);
            row->Setup(hero, pieces);
        }
    }
}

void BoardEquipmentCollection::Close() {
    if (GamePlay_Controller* c = GamePlay_Controller::Instance())
        c->CloseBoard(gameObject()->name);
}

} // namespace lw
