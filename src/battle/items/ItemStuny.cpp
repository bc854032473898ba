/*
 * Places a pooled copy of its template at the drop point and initialises it. The copy is taken
 * before SpendUse, so when none comes the item is cancelled and keeps its use.
 */
#include "battle/items/ItemStuny.h"

#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void ItemStuny::OnDrop(Vector3 position) {
    Vector3 at = MapPoint(position);
    GameObject* source = PoolSource(stunySource);
    GameObject* platform = source ? PoolingManager::GetObjectPooled(source, at) : nullptr;
    if (!platform) {
        OnCancel();
        return;
    }
    SpendUse(at);
    gameObject()->SetActive(false);
    if (ObjectInit* init = platform->GetComponent<ObjectInit>())
        init->Init();
}

} // namespace lw
