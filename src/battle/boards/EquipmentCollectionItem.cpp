/*
 * Fills one hero's row with a portrait and a cell per collected piece, keeping the cells in pools
 * for reuse. Setup first hides the cells and then claims hidden ones, so being inactive is what
 * marks a cell as free.
 */
#include "battle/boards/EquipmentCollectionItem.h"

#include "data/HeroDatabase.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/EquipmentPreview.h"

namespace lw {

void EquipmentCollectionItem::Setup(const HeroDatabase* hero, const std::vector<EquipmentRecord>& equipments) {
    if (Image* a = avatar.Get())
        a->sprite = hero ? hero->avatar() : std::string();
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = equipmentItemSource.Get();
    for (const EquipmentRecord& record : equipments) {
        GameObject* cell = nullptr;
        // Each claimed cell is activated below and so drops out of the next search. With 2 cells
        // in pools and 3 records, two are reused and the third is instantiated and added.
        for (const ObjectHandle& h : pools)
            if (GameObject* o = h.Get(); o && !o->activeSelf()) {
                cell = o;
                break;
            }
        if (!cell) {
            // Without a template, records beyond the cells already in pools are not shown.
            if (!source)
                return;
            cell = Instantiate(source, equipmentItemParent.Get());
            pools.emplace_back(cell);
        }
        cell->transform().SetLocalScale({1, 1, 1});
        cell->SetActive(true);
        if (EquipmentPreview* p = cell->GetComponent<EquipmentPreview>())
            p->Setup(0, record);
    }
}

int EquipmentCollectionItem::cellsShown() const {
    int n = 0;
    for (const ObjectHandle& h : pools)
        if (GameObject* o = h.Get(); o && o->activeSelf())
            ++n;
    return n;
}

} // namespace lw
