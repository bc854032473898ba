/*
 * Lets the player drag a barracks' rally flag within its range. GetObject drives it: OnBegin shows
 * the range, OnDrag clamps the flag, and OnDrop or OnCancel hides both again.
 */
#include "battle/controls/ControlFlagSoldier.h"

#include "battle/controls/SoldierControlMovement.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"

namespace lw {

void ControlFlagSoldier::OnBegin() {
    if (ISoldierRally* rally = towerPoint.Get())
        rally->ActiveRange(true);
}

void ControlFlagSoldier::OnCancel() {
    if (ISoldierRally* rally = towerPoint.Get())
        rally->ActiveRange(false);
    gameObject()->SetActive(false);
}

void ControlFlagSoldier::OnDrag(Vector3 position) {
    if (ISoldierRally* rally = towerPoint.Get())
        transform().SetPosition(SoldierControlMovement::ClampToRange(*rally, position));
}

void ControlFlagSoldier::OnDrop(Vector3) {
    // The pointer's point is ignored because it may lie out of range; the flag's own position was
    // clamped by the last OnDrag. Both the rally point and the effect use it.
    const Vector3 q = transform().position();
    if (ISoldierRally* rally = towerPoint.Get()) {
        rally->ActiveRange(false);
        rally->SetPointFlag(q);
    }
    if (GameObject* effect = effSource.Get())
        PoolingManager::GetObjectPooled(effect, q);
    gameObject()->SetActive(false);
}

} // namespace lw
