#pragma once
// Control points of a curve held in the scene (flight paths of effects).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/Bezier.h"

#include <vector>

namespace lw {

class BezierBehavior final : public Component {
public:
    std::vector<Vector3> listPoint;
    // Radius of the point marks of scene tools.
    float sizePoint = 0.2f;

    std::vector<Vector3> GetBezier() const { return Bezier::GetBezier(listPoint, 0.01f); }

    static void Reflect(Fields<BezierBehavior>& f) {
        f.Field("listPoint", &BezierBehavior::listPoint).Field("sizePoint", &BezierBehavior::sizePoint);
    }
};

} // namespace lw
