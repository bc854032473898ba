#pragma once
// The walkable area of a map, on the map's object: `outlines` are walkable
// polygons and `holes` obstacles (see NavMap.h for the rules), each a list
// of points in world units relative to the object, so that a map made at
// the origin reads them as world coordinates. Enabled obstacles
// (NavMeshObstacle) are carved out as further holes.
//
// The most recently enabled area is the one agents and NavMesh queries use.
// Its map is rebuilt only when something changed: MarkChanged (after editing
// the polygons from code), an obstacle, or the object's position.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/nav/NavMap.h"

#include <cstdint>
#include <vector>

namespace lw {

class NavMeshArea final : public Component {
public:
    std::vector<std::vector<Vector2>> outlines;
    std::vector<std::vector<Vector2>> holes;

    // The area in use, or null when none is enabled.
    static NavMeshArea* Current();

    void MarkChanged() { m_changed = true; }
    // The up-to-date map of this area.
    const NavMap& map();

    void OnEnable() override;
    void OnDisable() override;

    static void Reflect(Fields<NavMeshArea>& f) {
        f.Field("outlines", &NavMeshArea::outlines).Field("holes", &NavMeshArea::holes);
    }

private:
    NavMap m_map;
    Vector3 m_builtAt{};
    uint64_t m_obstacleVersion = 0;
    bool m_changed = true;
};

} // namespace lw
