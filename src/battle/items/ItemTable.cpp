#include "battle/items/ItemTable.h"

#include "battle/items/ItemTableItem.h"
#include "data/GameSetup.h"
#include "data/ItemDatabase.h"
#include "data/ResourcesData.h"
#include "platform/Engine.h"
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
    Show(true);
}

void ItemTable::OnDestroy() {
    SceneInstance<ItemTable>::Clear(this);
}

void ItemTable::Setup(const std::vector<ItemID>& ids) {
    gameObject()->SetActive(!ids.empty());
    itemTableItems.clear();
    for (const ObjectHandle& h : pool)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = itemTableItemSource.Get();
    GameObject* parent = itemTableItemParent.Get();
    if (!parent)
        parent = gameObject();
    for (ItemID id : ids) {
        const ItemDatabase* db = ResourcesData::GetItemDatabase(id);
        if (!db) {
            LW_LOG_ERROR("item bar: no definition of item " + std::string(EnumName(id)));
            continue;
        }
        GameObject* button = nullptr;
        for (const ObjectHandle& h : pool)
            if (GameObject* o = h.Get(); o && !o->activeSelf()) {
                button = o;
                break;
            }
        if (!button) {
            if (!source)
                continue;
            button = Instantiate(source, parent);
            if (!button)
                continue;
            pool.push_back(ObjectHandle(button));
        }
        button->SetParent(parent, false);
        button->transform().localScale = {1, 1, 1};
        button->transform().localPosition = {0, 0, 0};
        button->SetActive(true);
        ItemTableItem* item = button->GetComponent<ItemTableItem>();
        if (!item)
            continue;
        item->Setup(*db);
        itemTableItems.push_back(Handle<ItemTableItem>(item));
    }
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
