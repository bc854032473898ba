#pragma once
// The move marker of a barracks soldier: it stays within the barracks'
// range, and its drop moves the dragged soldier and the whole squad's rally
// point to where it stands.
//
// Contract
// - OnDrag(p): the marker goes to ClampToRange(rally, p).
// - OnDrop: with the marker's own (clamped) position q: the base drop at q
//   (the soldier sent, effect, marker hidden), then the squad's
//   SetPointFlag(q).
// - ClampToRange(rally, p): (p.x, p.y, p.y) when it lies within the rally's
//   range of its centre (or on it), else the point at that range on the
//   straight line from the centre towards it; the centre itself with range 0.
// Frame loop only.

#include "battle/controls/AllyControlMovement.h"
#include "battle/core/ISoldierRally.h"

namespace lw {

class SoldierControlMovement : public AllyControlMovement {
public:
    Handle<ISoldierRally> towerPoint;

    static Vector3 ClampToRange(const ISoldierRally& rally, Vector3 position);

    void SetTowerPoint(ISoldierRally* point) { towerPoint = Handle<ISoldierRally>(point); }
    void Drag(Vector3 position) override;
    void Drop(Vector3 position) override;

    static void Reflect(Fields<SoldierControlMovement>& f) { ReflectBase(f); }
};

} // namespace lw
