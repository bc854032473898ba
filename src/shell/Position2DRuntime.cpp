/*
 * Compares the position with the one seen at enabling until they first differ; m_changed then
 * stays set, even when the object is enabled again.
 */
#include "shell/Position2DRuntime.h"

#include "platform/Transform.h"

namespace lw {

void Position2DRuntime::OnEnable() {
    m_seen = transform().position();
}

void Position2DRuntime::LateUpdate() {
    Vector3 p = transform().position();
    if (!m_changed && p == m_seen)
        return;
    m_changed = true;
    if (p.z != p.y)
        transform().SetPosition({p.x, p.y, p.y});
}

} // namespace lw
