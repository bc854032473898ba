#pragma once
// The engine's tolerant equality of vectors and colours, which the widgets
// and glides test their targets with: two values are the same when the
// summed squares of their differences are below 1e-10.

#include "platform/Math.h"

namespace lw {

class EngineEquality {
public:
    static constexpr float kSqrTolerance = 9.9999994e-11f;

    static bool Same(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude() < kSqrTolerance; }
    static bool Same(Vector3 a, Vector3 b) { return (a - b).SqrMagnitude() < kSqrTolerance; }
    static bool Same(Color a, Color b) {
        float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
        return dr * dr + dg * dg + db * db + da * da < kSqrTolerance;
    }
};

} // namespace lw
