/*
 * Carries the battle items' requests to the tower points: hints go on to the manager, a map
 * position is resolved through physics to a point that holds towers, and a holder's point is
 * emptied.
 */
#include "towers/TowerItemServices.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerUpgraderTable.h"
#include "towers/Tower_Data.h"

namespace lw {

TowerItemServices& TowerItemServices::Shared() {
    static TowerItemServices services;
    return services;
}

void TowerItemServices::HintHellFire(bool value) {
    if (TowerPointManager* m = TowerPointManager::Instance())
        m->HintHellFire(value);
}

GameObject* TowerItemServices::GetTowerPoint(Vector2 mapPoint) {
    m_colliders.clear();
    Physics2D::OverlapPointAll(mapPoint, Physics2D::kAllLayers, m_colliders);
    for (Collider2D* c : m_colliders) {
        GameObject* o = c ? c->gameObject() : nullptr;
        if (!o)
            continue;
        TowerPoint* point = o->GetComponent<TowerPoint>();
        // The hit may be a tower instead of its point; the tower's Tower_Data then leads back to
        // the point.
        if (!point)
            if (const Tower_Data* d = o->GetComponent<Tower_Data>())
                point = d->towerPoint.Get();
        if (point && point->countTowers() > 0)
            return point->gameObject();
    }
    return nullptr;
}

void TowerItemServices::ClearTowerPoint(GameObject* holder) {
    TowerPoint* p = holder ? holder->GetComponentInChildren<TowerPoint>(true) : nullptr;
    if (!p)
        return;
    p->Clear();
    // Clear leaves an open ring alone, so the upgrade ring is closed here, but only if it shows
    // this point.
    if (TowerUpgraderTable::IsSelecting(p))
        TowerUpgraderTable::SetTowerPoint(nullptr);
}

} // namespace lw
