/*
 * Links the platform's health to the tower service: Start subscribes to onKnockedDown, and the
 * handler asks the service to clear the object in towerPoint.
 */
#include "battle/items/Stuny_TowerPoint.h"

#include "battle/core/Base_Healthy.h"
#include "battle/items/IItemTowerServices.h"
#include "platform/GameObject.h"

namespace lw {

void Stuny_TowerPoint::Awake() {
    base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
    // When no live object is set as the point, the platform's own object stands in.
    if (!towerPoint.Get())
        towerPoint = ObjectHandle(gameObject());
}

void Stuny_TowerPoint::Start() {
    if (Base_Healthy* h = base_Healthy.Get()) {
        Handle<Stuny_TowerPoint> self(this);
        h->onKnockedDown.Add([self] {
            if (Stuny_TowerPoint* s = self.Get())
                s->OnKnockedDown();
        });
    }
}

void Stuny_TowerPoint::OnKnockedDown() {
    if (IItemTowerServices* towers = ItemTowerServices())
        if (GameObject* holder = towerPoint.Get())
            towers->ClearTowerPoint(holder);
}

} // namespace lw
