/*
 * Starts the drag of a squad soldier and routes its selection through the squad's rally when there
 * is one.
 */
#include "battle/controls/SoldierGetMovement.h"

#include "battle/controls/SoldierControlMovement.h"
#include "platform/GameObject.h"

namespace lw {

GameObject* SoldierGetMovement::CreateObject() {
    if (!towerPoint.Get())
        return nullptr;
    // A null marker from the base passes straight through, so its refusal also refuses the drag
    // here.
    GameObject* marker = AllyGetMovement::CreateObject();
    if (marker)
        if (SoldierControlMovement* control = marker->GetComponent<SoldierControlMovement>())
            control->SetTowerPoint(towerPoint.Get());
    return marker;
}

void SoldierGetMovement::OnSelect(bool selected) {
    if (ISoldierRally* rally = towerPoint.Get()) {
        rally->ActiveRange(selected);
        rally->SelectSoldiers(selected);
    } else {
        Ping(selected);
    }
}

void SoldierGetMovement::Ping(bool value) {
    GameObject* o = selectObj.Get();
    if (!o)
        return;
    IMovement* unit = movement.Get();
    // Hiding needs no unit; showing needs one that can move.
    o->SetActive(value && unit && unit->CanMove());
}

} // namespace lw
