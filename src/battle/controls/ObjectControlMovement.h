#pragma once
// The move marker: dropped on the map, it sends the bound unit there.
//
// Contract
// - SetTarget(target, movement, callBack) binds the unit (the target itself
//   is not used here); the marker keeps it until another source binds
//   another.
// - Active() is the unit's CanMove() (false without a unit).
// - OnDrop(p): when Active(), SetDestination((p.x, p.y, p.y)); then the
//   marker hides, in every case. OnCancel hides it.
// Frame loop only.

#include "battle/core/IMovement.h"
#include "battle/core/IObjectDrag.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Transform;

class ObjectControlMovement : public Component, public IObjectDrag {
public:
    Handle<IMovement> movement;
    IMovement::MoveCallback callBack;

    void OnBegin() override {}
    void OnCancel() override;
    void OnDrag(Vector3 position) override;
    void OnDrop(Vector3 position) override;
    bool Active() override;

    virtual void Drag(Vector3) {}
    virtual void Drop(Vector3 position);
    virtual void SetDestination(Vector3 position);
    virtual void SetTarget(GameObject* target, IMovement* movement, IMovement::MoveCallback callBack);
};

} // namespace lw
