#pragma once
// The Eyestone head's sweeping beam: its end runs along a curve through
// control points and leaves burning patches behind.
//
// Contract
// - Fire(root, points): laserAttack takes layerTarget, damager and
//   timeStun; the points become one Bézier curve (Bezier::GetBezier, step
//   0.01) of polyline length L. Every frame while the distance d < L, d
//   grows by frame time × speed; p, the point at d along the polyline (its
//   end once d >= L), is where the beam is drawn to from `root` and where
//   laserAttack, the beam's hit collider, stands; whenever d passes the next
//   burn mark (from 0) a pooled burnSource is left at p and the mark moves
//   to d + 1. Returns the sweep, which ends on this component.
// - Fewer than 2 points sweep nothing (the routine ends at once).
// Frame loop only.

#include "battle/core/Damager.h"
#include "enemies/bosses/EyestoneLaserAttack.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Laser;

class EyestoneLaserWeapon final : public Component {
public:
    Handle<EyestoneLaserAttack> laserAttack;
    std::string burnSource;
    float speed = 2;
    uint32_t layerTarget = 0;
    Damager damager;
    float timeStun = 0;
    Handle<Laser> laser;

    RoutineHandle Fire(GameObject* root, const std::vector<Vector3>& points);
    // The point at distance d along a polyline (its last point past the end).
    static Vector3 PointAt(const std::vector<Vector3>& line, float d);
    static float Length(const std::vector<Vector3>& line);

    void Awake() override;

    static void Reflect(Fields<EyestoneLaserWeapon>& f) {
        f.Field("laserAttack", &EyestoneLaserWeapon::laserAttack)
            .Field("burnSource", &EyestoneLaserWeapon::burnSource)
            .Field("speed", &EyestoneLaserWeapon::speed);
    }

private:
    Routine IEFire(ObjectHandle root);
    std::vector<Vector3> m_curve;
};

} // namespace lw
