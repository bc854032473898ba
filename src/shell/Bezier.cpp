/*
 * Samples a Bézier curve as a weighted sum of its control points. The list overload wraps the
 * buffer one, which works out the binomial weights once and then reuses them for every t.
 */
#include "shell/Bezier.h"

#include <array>
#include <cmath>

namespace lw {

float Bezier::Factorial(int n) {
    float f = 1;
    for (int i = 2; i <= n; ++i)
        f *= float(i);
    return f;
}

float Bezier::Combination(int n, int k) {
    return Factorial(n) / (Factorial(k) * Factorial(n - k));
}

std::vector<Vector3> Bezier::GetBezier(const std::vector<Vector3>& points, float step) {
    std::vector<Vector3> out;
    GetBezier(points.data(), points.size(), step, out);
    return out;
}

void Bezier::GetBezier(const Vector3* points, size_t count, float step, std::vector<Vector3>& out) {
    out.clear();
    if (count < 2)
        return;
    // The negated test also catches a NaN step, since any ordered comparison with NaN is false.
    if (!(step >= 1e-3f))
        step = 1e-3f;
    if (step > 1)
        step = 1;
    int n = int(count) - 1;
    std::array<float, kMaxInPlace> inPlace{};
    std::vector<float> many;
    float* weights = inPlace.data();
    if (count > kMaxInPlace) {
        many.resize(count);
        weights = many.data();
    }
    for (int i = 0; i <= n; ++i)
        weights[size_t(i)] = Combination(n, i);
    float z = points[count - 1].z;
    out.reserve(size_t(1.0f / step) + 2);
    for (float t = 0; t < 1; t += step) {
        float x = 0, y = 0;
        for (int i = 0; i <= n; ++i) {
            // With three points and t = 0.5 the factors are 0.25, 0.5 and 0.25. At t = 0, pow(0,
            // 0) gives 1, so the first sample takes x and y from the first control point.
            float b = weights[size_t(i)] * std::pow(1 - t, float(n - i)) * std::pow(t, float(i));
            x += b * points[size_t(i)].x;
            y += b * points[size_t(i)].y;
        }
        out.push_back({x, y, z});
    }
}

} // namespace lw
