/*
 * Keeps a row of item buttons in step with the items taken into battle. Start hands the list from
 * GameSetup to Setup, which empties the row and refills it through AddButton; AddBonus later goes
 * through AddButton or through Setup itself. Two lists are shared: pool holds the button objects
 * made so far, itemTableItems the buttons now in use, in row order. An inactive object in pool
 * counts as free, so activation doubles as the in-use mark.
 */
#include "battle/items/ItemTable.h"

#include "battle/items/ItemTableItem.h"
#include "data/GameSetup.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/anim/Animator.h"

#include <string>

namespace lw {

ItemTable* ItemTable::Instance() {
    return SceneInstance<ItemTable>::Get();
}

void ItemTable::Awake() {
    SceneInstance<ItemTable>::Set(this);
}

void ItemTable::Start() {
    Setup(GameSetup::itemUsed());
    // Ignored when no items were taken, since Setup has just deactivated the panel.
    Show(true);
}

void ItemTable::OnDestroy() {
    SceneInstance<ItemTable>::Clear(this);
}

void ItemTable::Setup(const std::vector<ItemID>& ids) {
    gameObject()->SetActive(!ids.empty());
    // Only the list of used buttons is emptied; their objects stay in pool and are switched off
    // below, which frees them for AddButton.
    itemTableItems.clear();
    for (const ObjectHandle& h : pool)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    for (ItemID id : ids)
        AddButton(id);
}

ItemTableItem* ItemTable::AddButton(ItemID id) {
    const ItemDatabase* db = ResourcesData::GetItemDatabase(id);
    if (!db) {
        LW_LOG_ERROR("item bar: no definition of item " + std::string(EnumName(id)));
        return nullptr;
    }
    GameObject* source = itemTableItemSource.Get();
    GameObject* parent = itemTableItemParent.Get();
    if (!parent)
        parent = gameObject();
    GameObject* button = nullptr;
    for (const ObjectHandle& h : pool)
        if (GameObject* o = h.Get(); o && !o->activeSelf()) {
            button = o;
            break;
        }
    if (!button) {
        if (!source)
            return nullptr;
        button = Instantiate(source, parent);
        if (!button)
            return nullptr;
        pool.push_back(ObjectHandle(button));
    }
    button->SetParent(parent, false);
    button->transform().SetLocalScale({1, 1, 1});
    button->transform().SetLocalPosition({0, 0, 0});
    button->SetActive(true);
    ItemTableItem* item = button->GetComponent<ItemTableItem>();
    if (!item)
        return nullptr;
    item->Setup(*db);
    itemTableItems.push_back(Handle<ItemTableItem>(item));
    return item;
}

ItemTableItem* ItemTable::AddBonus(ItemID id, int count) {
    ItemTableItem* item = GetItemTableItem(id);
    if (!item) {
        // The test reads the bar's own flag; Setup reactivates the bar before Show, which would do
        // nothing on an inactive one.
        const bool empty = itemTableItems.empty() || !gameObject()->activeSelf();
        if (empty) {
            Setup({id});
            Show(true);
            item = GetItemTableItem(id);
        } else {
            item = AddButton(id);
        }
    }
    if (!item) {
        LW_LOG_ERROR("item bar: no button for the bonus of item " + std::string(EnumName(id)));
        return nullptr;
    }
    // A new button starts from its stock: with 5 stored, maxUsed 3 and count 2 it goes from 3 to 5
    // uses, 2 of them bonus.
    item->PlusQuantity(count);
    if (EventLog::Enabled())
        EventLog::Record("item_bonus", {{"item", std::string(EnumName(id))}, {"count", count}});
    return item;
}

void ItemTable::Show(bool value) {
    if (!gameObject()->activeInHierarchy())
        return;
    showing = value;
    if (Animator* a = anim.Get())
        a->Play(value ? "show" : "hide");
}

void ItemTable::Swap() {
    if (!lockSwap)
        Show(!showing);
}

ItemTableItem* ItemTable::GetItemTableItem(ItemID id) const {
    for (const Handle<ItemTableItem>& h : itemTableItems)
        if (ItemTableItem* i = h.Get(); i && i->itemDatabase && i->itemDatabase->itemID == id)
            return i;
    return nullptr;
}

} // namespace lw
