/*
 * Offers hell fire to the tower point under the drop. The hints go on in OnBegin and off in both
 * OnCancel and OnDrop, so either end of a drag clears them; without installed tower services they
 * are skipped and a drop is refused.
 */
#include "battle/items/ItemHellFire.h"

#include "battle/core/IHellFire.h"
#include "battle/items/IItemTowerServices.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

namespace {
void Hints(bool value) {
    if (IItemTowerServices* towers = ItemTowerServices())
        towers->HintHellFire(value);
}
} // namespace

GameObject* ItemHellFire::GetTowerPoint(Vector3 position) {
    IItemTowerServices* towers = ItemTowerServices();
    return towers ? towers->GetTowerPoint(MapPoint(position).XY()) : nullptr;
}

void ItemHellFire::OnBegin() {
    Hints(true);
}

void ItemHellFire::OnCancel() {
    Item::OnCancel();
    Hints(false);
}

void ItemHellFire::OnDrop(Vector3 position) {
    gameObject()->SetActive(false);
    Vector3 at = MapPoint(position);
    // GetTowerPoint converts from HUD to map itself, so it must be given position and not the
    // converted point.
    GameObject* point = GetTowerPoint(position);
    if (IHellFire* target = point ? point->GetComponent<IHellFire>() : nullptr) {
        SpendUse(at);
        target->HellFire(kTimeHellFire);
    } else {
        ShowEffect(gameObject()->Find(kCancelEffect), at);
    }
    Hints(false);
}

} // namespace lw
