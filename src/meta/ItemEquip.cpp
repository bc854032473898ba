/*
 * Shows the item list and the battle slots as two views of one stored list, GameDatas::itemsUsed.
 * A tap in either view edits a copy of that list and hands it to SetItemsUsed. The views do not
 * call each other: ItemsUsedChanged brings each of them back to read the stored list again.
 */
#include "meta/ItemEquip.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "meta/ShowObject.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

#include <algorithm>

namespace lw {
void ItemEquipInventoryItem::Start() {
    // The listener holds a handle, not the raw pointer, so a call that comes after the entry is
    // gone does nothing.
    auto refresh = [self = Handle<ItemEquipInventoryItem>(this)](const std::any&) {
        if (ItemEquipInventoryItem* i = self.Get())
            i->Refresh();
    };
    EventDispatcher::AddEvent(EventID::ItemsUsedChanged, refresh, this);
    EventDispatcher::AddEvent(EventID::ItemsQuantityChanged, refresh, this);
}

void ItemEquipInventoryItem::Setup(const ItemDatabase* item) {
    database = item;
    Refresh();
}

void ItemEquipInventoryItem::Refresh() {
    if (!database)
        return;
    const std::vector<ItemID> used = GameDatas::itemsUsed();
    ShowObject(selectedObj, std::find(used.begin(), used.end(), database->itemID) != used.end());
    if (Image* i = icon.Get())
        i->sprite = database->avatar;
    if (Text* t = countText.Get())
        t->text = std::to_string(database->countInventory());
}

void ItemEquipInventoryItem::Select() {
    if (!database)
        return;
    std::vector<ItemID> used = GameDatas::itemsUsed();
    // Tested before the append, so a list of 4 can grow to 5 and no further.
    if (used.size() >= kMaxItems)
        return;
    if (std::find(used.begin(), used.end(), database->itemID) == used.end())
        used.push_back(database->itemID);
    GameDatas::SetItemsUsed(used);
}

void ItemEquipInventory::Setup() {
    if (m_built)
        return;
    // Set before the template is looked up, so a call that finds no template also counts as the
    // one build.
    m_built = true;
    GameObject* source = itemSource.Get();
    if (!source)
        return;
    for (const ItemDatabase& item : ResourcesData::GetItemDatabases()) {
        GameObject* entry = Instantiate(source, itemParent.Get());
        entry->SetActive(true);
        // The entry keeps this address, so the definitions must outlive the entries.
        if (ItemEquipInventoryItem* e = entry->GetComponent<ItemEquipInventoryItem>())
            e->Setup(&item);
    }
}

void ItemEquipTableItem::Setup(const ItemDatabase* item) {
    // Stored even when null: that is how Select knows the slot is empty and ignores the tap.
    database = item;
    ShowObject(iconObj, item);
    ShowObject(countObj, item);
    if (!item)
        return;
    if (Image* i = icon.Get())
        i->sprite = item->avatar;
    if (Text* t = countText.Get())
        t->text = std::to_string(item->count());
}

void ItemEquipTableItem::Select() {
    if (!database)
        return;
    std::vector<ItemID> used = GameDatas::itemsUsed();
    used.erase(std::remove(used.begin(), used.end(), database->itemID), used.end());
    GameDatas::SetItemsUsed(used);
}

void ItemEquipTable::Awake() {
    equipItems.clear();
    // Child order decides the slot number, and children without the component take up no number.
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (ItemEquipTableItem* item = gameObject()->GetChild(i)->GetComponent<ItemEquipTableItem>())
            equipItems.push_back(Handle<ItemEquipTableItem>(item));
}

void ItemEquipTable::Start() {
    // The events only report later changes, so the first fill is done here, from the slots Awake
    // gathered.
    Setup();
    auto refresh = [self = Handle<ItemEquipTable>(this)](const std::any&) {
        if (ItemEquipTable* t = self.Get())
            t->Setup();
    };
    EventDispatcher::AddEvent(EventID::ItemsUsedChanged, refresh, this);
    EventDispatcher::AddEvent(EventID::ItemsQuantityChanged, refresh, this);
}

void ItemEquipTable::Setup() {
    const std::vector<ItemID> used = GameDatas::itemsUsed();
    // With 2 items chosen and 5 slots, slots 0 and 1 get a definition and slots 2 to 4 get null,
    // which clears them.
    for (size_t i = 0; i < equipItems.size(); ++i)
        if (ItemEquipTableItem* item = equipItems[i].Get())
            item->Setup(i < used.size() ? ResourcesData::GetItemDatabase(used[i]) : nullptr);
}

} // namespace lw
