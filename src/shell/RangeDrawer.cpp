/*
 * Turns a radius into points on the line renderer: SetRanger calls DrawRanger, which works out the
 * count and spacing and fills the line from GetPos. The renderer is fetched through Line, which
 * logs when there is none.
 */
#include "shell/RangeDrawer.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

#include <cmath>

namespace lw {

void RangeDrawer::Awake() {
    if (!lineRenderer)
        lineRenderer = Handle<LineRenderer>(gameObject()->GetComponent<LineRenderer>());
}

LineRenderer* RangeDrawer::Line() {
    // Repeats the lookup, so a call that comes before Awake still finds the renderer.
    if (!lineRenderer)
        Awake();
    LineRenderer* line = lineRenderer.Get();
    if (!line)
        LW_LOG_ERROR("the range drawer of " + gameObject()->Path() + " has no line renderer");
    return line;
}

void RangeDrawer::SetRanger(float value) {
    DrawRanger(value);
    r = value;
}

void RangeDrawer::DrawRanger(float radius) {
    // The negated comparisons turn NaN away too, which a plain radius < 0 would let through.
    if (!(radius >= 0) || !(lengthNode > 0))
        return;
    float a = 2 * radius * kPi / lengthNode;
    if (!std::isfinite(a))
        return;
    LineRenderer* line = Line();
    if (!line)
        return;
    // Radius 1 with a lengthNode of 0.1 gives a = 62.83, so 62 points about 5.73 degrees apart.
    int count = int(a);
    line->useWorldSpace = false;
    line->widthMultiplier = width;
    m_textureScale = {seed * radius, 1};
    line->SetPositionCount(count);
    // At radius 0 this divides by zero, but the count is then 0 and the step is not used.
    float step = 360.0f / a;
    for (int i = 0; i < count; ++i)
        line->SetPosition(i, GetPos(float(i) * step, radius));
}

void RangeDrawer::SetActive(bool on) {
    if (LineRenderer* line = Line())
        line->SetEnabled(on);
}

Vector3 RangeDrawer::GetPos(float angle, float radius) const {
    float rad = angle * kDeg2Rad;
    return {(radius - 0.03f) * std::cos(rad) * scale.x, (radius - 0.03f) * std::sin(rad) * scale.y, 0};
}

} // namespace lw
