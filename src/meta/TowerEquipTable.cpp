/*
 * Shows the lineup of towers in use and lets the player put a tower into a slot. ActivateEquip
 * holds a tower as pending and highlights the slots; the next tap on a slot, handled in Select,
 * writes it into the stored lineup and ends the pending state. The lineup itself lives in
 * GameDatas, and the table redraws from there on TowersUsedChanged.
 */
#include "meta/TowerEquipTable.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "meta/BoardTower.h"
#include "meta/ChildHandles.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {

std::vector<TowerID> TowerEquipTable::StoredLineup() {
    std::vector<TowerID> lineup = GameDatas::towersUsed();
    // Only pads: a stored lineup longer than kSlots is returned uncut.
    while (lineup.size() < size_t(kSlots))
        lineup.push_back(TowerID::none);
    return lineup;
}

void TowerEquipTable::Awake() {
    equipTableItems = ChildHandles<TowerEquipTableItem>(*gameObject());
}

void TowerEquipTable::Start() {
    Setup(GameDatas::towersUsed());
    EventDispatcher::AddEvent(
        EventID::TowersUsedChanged,
        [self = Handle<TowerEquipTable>(this)](const std::any&) {
            if (TowerEquipTable* t = self.Get())
                t->Setup(GameDatas::towersUsed());
        },
        this);
}

void TowerEquipTable::Setup(const std::vector<TowerID>& lineup) {
    // Slots are filled by child order, while Select and Activate go by the item's own index, so
    // the two must agree. Items past the end of the lineup are shown empty.
    for (size_t i = 0; i < equipTableItems.size(); ++i)
        if (TowerEquipTableItem* item = equipTableItems[i].Get())
            item->Setup(i < lineup.size() ? ResourcesData::GetTowerDatabase(lineup[i]) : nullptr);
    std::string describe;
    for (TowerID id : lineup)
        if (const TowerDatabase* tower = ResourcesData::GetTowerDatabase(id))
            describe += "+" + tower->mergeAbilityDescribe() + "\n";
    if (Text* t = describeText.Get())
        t->text = describe;
}

void TowerEquipTable::ActivateEquip(TowerID tower) {
    // Held as a number so that -1 can mean that no tower is pending.
    towerEquip = int(tower);
    Highlight(true);
}

void TowerEquipTable::CloseEquip() {
    towerEquip = -1;
    Highlight(false);
}

void TowerEquipTable::Highlight(bool on) {
    for (const Handle<TowerEquipTableItem>& h : equipTableItems)
        if (TowerEquipTableItem* item = h.Get())
            item->Highlight(on);
    ShowObject(maskObj, on);
}

void TowerEquipTable::ActivateItem(TowerID tower) {
    const std::vector<TowerID> lineup = GameDatas::towersUsed();
    const auto at = std::find(lineup.begin(), lineup.end(), tower);
    // Empty slots hold TowerID::none, so a search for none could find one of them; it is turned
    // into -1 here. With lineup A, B, tower B gives 1 and marks the item whose index is 1.
    const int position = tower == TowerID::none || at == lineup.end() ? -1 : int(at - lineup.begin());
    for (const Handle<TowerEquipTableItem>& h : equipTableItems)
        if (TowerEquipTableItem* item = h.Get())
            item->Activate(position);
}

TowerInventory* TowerEquipTable::inventory() const {
    return gameObject()->GetComponentInParent<TowerInventory>(true);
}

void TowerEquipTableItem::Setup(const TowerDatabase* tower) {
    m_database = tower;
    if (tower)
        if (Image* i = icon.Get())
            i->sprite = tower->icon;
    ShowObject(activeObj, tower != nullptr);
}

void TowerEquipTableItem::Highlight(bool on) {
    ShowObject(highlightObj, on);
}

void TowerEquipTableItem::Activate(int position) {
    ShowObject(activateObj, position == index);
}

void TowerEquipTableItem::Select() {
    TowerEquipTable* table = gameObject()->GetComponentInParent<TowerEquipTable>(true);
    if (!table)
        return;
    Handle<TowerEquipTableItem> self(this);
    if (table->towerEquip != -1 && index >= 0) {
        const TowerID placed = TowerID(table->towerEquip);
        std::vector<TowerID> lineup = TowerEquipTable::StoredLineup();
        if (size_t(index) >= lineup.size())
            lineup.resize(size_t(index) + 1, TowerID::none);
        // One tower holds one slot: it leaves the slot it held before.
        std::replace(lineup.begin(), lineup.end(), placed, TowerID::none);
        // Must follow the replace, which would otherwise wipe this entry too. Placing A in slot 2
        // of A, B, C gives none, B, A, and C leaves the lineup.
        lineup[size_t(index)] = placed;
        table->towerEquip = -1;
        table->Highlight(false);
        GameDatas::SetTowersUsed(lineup);
        PoolingManager::GetObjectPooled("Success", gameObject());
        if (const TowerDatabase* tower = ResourcesData::GetTowerDatabase(placed))
            AudioManager::PlaySoundStatic(tower->sound());
    }
    // Resolved again because listeners may have run during the lineup change. m_database is read
    // only now, so a redraw in between makes the inventory select the slot's new tower.
    TowerEquipTableItem* item = self.Get();
    if (!item || !item->m_database)
        return;
    if (TowerInventory* inventory = table->inventory())
        inventory->SelectTower(item->m_database->towerID);
}

} // namespace lw
