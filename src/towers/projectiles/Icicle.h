#pragma once
// An icicle of a map's icicle rain: it hangs at height 12 above its point,
// falls straight down after a delay and hurts everything within 1 of where
// it lands.
//
// Fire(point, timeDelay)
// - A point off the walkable area (NavMesh) is replaced by the area's
//   nearest edge point, with z = y: an icicle never lands where nobody can
//   stand.
// - Its scale is set uniformly to a random factor in [0.8, 1.2] (cosmetic
//   random), kept for the whole fall.
// - It shows activeObj and hides brokenObj, hangs at (point x, 12, point z)
//   with its -y toward the point, waits timeDelay seconds of game time and
//   then falls (its PointerMove) to the point.
// - On landing every valid target within 1 (FindTargets) takes
//   TakeDamage(the icicle, damager) once; activeObj is hidden and brokenObj
//   shown.
// The icicle does not switch itself off; its template does (ShotEffect).
// Arming: damager and layerOpponent, set by the rain for each icicle.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/PointerMove.h"

namespace lw {

class Icicle final : public Base_FindTarget {
public:
    static constexpr float kRange = 1;
    static constexpr float kHangHeight = 12;
    static constexpr float kMinScale = 0.8f;
    static constexpr float kMaxScale = 1.2f;

    ObjectHandle activeObj;
    ObjectHandle brokenObj;
    Damager damager;
    Handle<PointerMove> pointerMove;

    void Fire(Vector3 point, float timeDelay);
    // Where an icicle aimed at `point` lands: the point on the walkable area,
    // else the area's nearest edge point (z = y).
    static Vector3 LandingPoint(Vector3 point);

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<Icicle>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("activeObj", &Icicle::activeObj)
            .Field("brokenObj", &Icicle::brokenObj)
            .Field("pointerMove", &Icicle::pointerMove);
    }

private:
    Routine IEFall(Vector3 point, float timeDelay);
    void Land();

    bool m_landed = false;
};

} // namespace lw
