/*
 * Turns a drop into a character on the map. Index derives one number from the button's quantity;
 * OnBegin uses it to choose the preview and OnDrop to choose the template, so the two match as
 * long as the quantity stays the same during the drag. The use is spent only once the pool has
 * given a character.
 */
#include "battle/items/ItemFarmer.h"

#include "battle/core/ObjectInit.h"
#include "battle/items/ItemTableItem.h"
#include "data/ItemDatabase.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/PoolingManager.h"

#include <string>

namespace lw {

namespace {
ItemFarmer::AppearHook g_appear = nullptr;
} // namespace

void ItemFarmer::SetAppearHook(AppearHook hook) {
    g_appear = hook;
}

int ItemFarmer::Index() const {
    int n = int(farmerSources.size());
    if (n == 0)
        return 0;
    const ItemTableItem* button = tableItem.Get();
    int quantity = button ? button->Quantity() : 0;
    // With two templates, quantity 5 gives 1 and 4 gives 0. Adding n before the second remainder
    // keeps a negative quantity in range: -1 % 2 is -1, which becomes 1.
    return ((quantity % n) + n) % n;
}

bool ItemFarmer::CanBegin() {
    if (!farmerSources.empty())
        return true;
    const ItemTableItem* button = tableItem.Get();
    const ItemDatabase* db = button ? button->itemDatabase : nullptr;
    LW_LOG_ERROR("content: character item " + (db ? std::string(EnumName(db->itemID)) : gameObject()->name) +
                 " has no character templates");
    return false;
}

void ItemFarmer::OnBegin() {
    int k = Index();
    for (size_t i = 0; i < farmerPreviews.size(); ++i)
        if (GameObject* p = farmerPreviews[i].Get())
            p->SetActive(int(i) == k);
}

void ItemFarmer::OnDrop(Vector3 position) {
    gameObject()->SetActive(false);
    if (farmerSources.empty())
        return;
    Vector3 at = MapPoint(position);
    // The template has to be chosen before SpendUse, which reports the use to the bar and so can
    // change the quantity Index reads.
    GameObject* source = PoolSource(farmerSources[size_t(Index())]);
    GameObject* character = source ? PoolingManager::GetObjectPooled(source, at) : nullptr;
    if (!character)
        return;
    if (!g_appear || !g_appear(character))
        if (ObjectInit* init = character->GetComponent<ObjectInit>())
            init->Init();
    SpendUse(at);
}

} // namespace lw
