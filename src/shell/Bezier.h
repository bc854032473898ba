#pragma once
// Sampling of a Bézier curve of any degree through its control points.

#include "platform/Math.h"

#include <cstddef>
#include <vector>

namespace lw {

class Bezier {
public:
    // Samples at t = 0, step, 2 × step, ... while t < 1 (t summed in single
    // precision): x and y blended over all control points, z that of the
    // last one. With step 0.01 that is 101 points, the last on the end point
    // within rounding. Fewer than 2 control points give an empty list. The
    // step is kept within [0.001, 1], so a zero or negative step cannot run
    // for ever.
    static std::vector<Vector3> GetBezier(const std::vector<Vector3>& points, float step);
    // The same samples into `out` (cleared first): no allocation once `out`
    // has room for them and there are at most kMaxInPlace control points.
    static void GetBezier(const Vector3* points, size_t count, float step, std::vector<Vector3>& out);
    static constexpr size_t kMaxInPlace = 16;
    // n! / (k! × (n − k)!), each factorial a product of floats.
    static float Combination(int n, int k);
    // 1 × 2 × ... × n; 1 for n <= 0.
    static float Factorial(int n);
};

} // namespace lw
