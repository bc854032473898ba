#pragma once
// One oar of the shaker's ring: it circles its root on a flattened lap.
//
// Setup(root, range, start): `points` is refilled with 180 points, for a =
// 0, 2, ..., 358 degrees at angle start x 360 + a: root + (cos, 0.7 x sin) x
// range, the depth moved by as much as y. The running lap restarts: every
// frame the oar faces right (turned half a turn about the vertical) when
// the next point lies to its right, else left, moves to the next point and
// advances, wrapping after the last; a lap takes 180 frames (by frames, not
// time, as the ring was drawn).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class ShakerOar : public Component {
public:
    static constexpr int kPoints = 180;

    std::vector<Vector3> points;

    void Setup(Vector3 root, float range, float start);

    void Awake() override { points.reserve(kPoints); }

    static void Reflect(Fields<ShakerOar>&) {}

private:
    Routine IERun();

    RoutineHandle m_run;
};

} // namespace lw
