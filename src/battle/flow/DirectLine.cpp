/*
 * Hands a road's points to the LineRenderer found in Awake and runs the offset down without
 * wrapping it; without a renderer SetPath does nothing.
 */
#include "battle/flow/DirectLine.h"

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/LineRenderer.h"

namespace lw {

void DirectLine::Awake() {
    m_line = Handle<LineRenderer>(gameObject()->GetComponent<LineRenderer>());
}

void DirectLine::SetPath(const std::vector<Vector3>& points) {
    if (LineRenderer* line = m_line.Get())
        line->SetPositions(points);
}

void DirectLine::Update() {
    textureOffset -= Time::unscaledDeltaTime();
}

} // namespace lw
