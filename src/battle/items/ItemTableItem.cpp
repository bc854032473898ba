/*
 * Runs one button through a cycle of ready, used and reloading. CreateObject hands out a pooled
 * marker whose onAction leads back to OnItemAction; that call sets m_loading, which wakes the
 * IELoad routine, and the routine clears it when the time is up. Loading and Quantity both end in
 * RefreshCover, so the grey cover follows the two values that active() tests. Setup must come
 * first, as it gives the definition and starts the routine.
 */
#include "battle/items/ItemTableItem.h"

#include "battle/items/IItemTowerServices.h"
#include "battle/items/Item.h"
#include "data/ItemDatabase.h"
#include "data/QuestValue.h"
#include "platform/Camera.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Templates.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/PoolingManager.h"

#include <algorithm>
#include <string>

namespace lw {

void ItemTableItem::Setup(const ItemDatabase& definition) {
    // Kept as a pointer, so the definition must live until the button is gone or set up again.
    itemDatabase = &definition;
    if (Image* i = icon.Get())
        i->sprite = definition.avatar;
    if (Image* i = iconGray.Get())
        i->sprite = definition.avatar;
    countPlus = 0;
    Quantity(std::min(definition.quantity(), definition.maxUsed));
    // Two routines would both write the fill and the loading flag.
    if (m_load)
        StopCoroutine(m_load);
    m_load = StartCoroutine(IELoad());
}

void ItemTableItem::Loading(bool value) {
    m_loading = value;
    if (Image* i = load.Get())
        i->fillAmount = value ? 1.0f : 0.0f;
    RefreshCover();
}

void ItemTableItem::Quantity(int value) {
    m_quantity = value;
    if (Text* t = quantityText.Get())
        t->text = std::to_string(value);
    RefreshCover();
}

void ItemTableItem::RefreshCover() {
    if (GameObject* g = grayObj.Get())
        g->SetActive(m_loading || m_quantity <= 0);
}

void ItemTableItem::PlusQuantity(int plus) {
    countPlus += plus;
    Quantity(m_quantity + plus);
}

void ItemTableItem::OnItemAction() {
    Loading(true);
    Quantity(m_quantity - 1);
    // With stock 2 and 1 bonus, 3 uses show. The first drop spends the bonus and leaves the stock
    // at 2; the second takes it to 1 and counts for the quest.
    if (countPlus > 0) {
        --countPlus;
        return;
    }
    if (itemDatabase)
        itemDatabase->SetQuantity(std::max(0, itemDatabase->quantity() - 1));
    QuestValue::AddCountUseItem();
}

Routine ItemTableItem::IELoad() {
    for (;;) {
        Loading(false);
        co_await WaitUntil([this] { return m_loading; });
        float timeLoad = itemDatabase ? itemDatabase->timeLoad : 0;
        float time = timeLoad;
        // With timeLoad 2 the fill stands at 0.75 after half a second; a timeLoad of 0 skips the
        // loop, so nothing is divided by it.
        while (time > 0) {
            if (Image* i = load.Get())
                i->fillAmount = time / timeLoad;
            time -= Time::deltaTime();
            co_await WaitNextFrame{};
        }
    }
}

GameObject* ItemTableItem::CreateObject() {
    if (!active() || !itemDatabase)
        return nullptr;
    GameObject* source = Item::PoolSource(itemDatabase->source);
    GameObject* object = source ? PoolingManager::GetObjectPooled(source) : nullptr;
    Item* item = object ? object->GetComponent<Item>() : nullptr;
    if (!item) {
        if (object)
            object->SetActive(false);
        LW_LOG_ERROR("item template " + itemDatabase->source + " carries no Item");
        return nullptr;
    }
    // The marker may outlive the button, so its callback holds a handle instead of this.
    Handle<ItemTableItem> self(this);
    item->onAction = [self] {
        if (ItemTableItem* s = self.Get())
            s->OnItemAction();
    };
    item->tableItem = self;
    if (!item->CanBegin()) {
        object->SetActive(false);
        return nullptr;
    }
    return object;
}

Camera* ItemTableItem::GetCameraControl() {
    return Camera::Find("ui");
}

void ItemTableItem::OnSelect(bool selected) {
    ObjectItem::OnSelect(selected);
    if (itemDatabase && itemDatabase->itemID == ItemID::hellfire)
        if (IItemTowerServices* towers = ItemTowerServices())
            towers->HintHellFire(selected && active());
}

} // namespace lw
