/*
 * Keeps the enabled areas in a list whose last entry is the current one, and turns an area's local
 * polygons and the enabled obstacles' world outlines into one cached NavMap.
 */
#include "platform/nav/NavMeshArea.h"

#include "platform/nav/NavMeshObstacle.h"

#include <algorithm>

namespace lw {
namespace {

std::vector<NavMeshArea*>& EnabledAreas() {
    static std::vector<NavMeshArea*> areas;
    return areas;
}

} // namespace

NavMeshArea* NavMeshArea::Current() {
    std::vector<NavMeshArea*>& areas = EnabledAreas();
    return areas.empty() ? nullptr : areas.back();
}

void NavMeshArea::OnEnable() {
    EnabledAreas().push_back(this);
    m_changed = true;
}

void NavMeshArea::OnDisable() {
    // When the current area goes, the one enabled last among those left takes over.
    std::erase(EnabledAreas(), this);
}

const NavMap& NavMeshArea::map() {
    Vector3 at = transform().position();
    // Only the position and the obstacle version are watched here; edits to outlines or holes show
    // after MarkChanged.
    if (!m_changed && at == m_builtAt && m_obstacleVersion == NavMeshObstacle::version())
        return m_map;
    m_map.Clear();
    auto world = [&](const std::vector<Vector2>& local) {
        std::vector<Vector2> out;
        out.reserve(local.size());
        for (Vector2 p : local)
            out.push_back(transform().TransformPoint({p.x, p.y, 0}).XY());
        return out;
    };
    for (const std::vector<Vector2>& o : outlines)
        m_map.AddOutline(world(o));
    for (const std::vector<Vector2>& h : holes)
        m_map.AddHole(world(h));
    for (const NavMeshObstacle* obstacle : NavMeshObstacle::Enabled())
        m_map.AddHole(obstacle->worldOutline());
    m_builtAt = at;
    m_obstacleVersion = NavMeshObstacle::version();
    m_changed = false;
    return m_map;
}

} // namespace lw
