/*
 * Chooses the map that queries run on: the current area's, or one shared open map, refilled when
 * the obstacle version moves.
 */
#include "platform/nav/NavMesh.h"

#include "platform/nav/NavMeshArea.h"
#include "platform/nav/NavMeshObstacle.h"

#include <cstdint>

namespace lw {

const NavMap& NavMesh::Map() {
    if (NavMeshArea* area = NavMeshArea::Current())
        return area->map();
    static NavMap open;
    // All ones, so the first call fills the map even at version 0.
    static uint64_t builtFor = ~uint64_t(0);
    if (builtFor != NavMeshObstacle::version()) {
        open.Clear();
        for (const NavMeshObstacle* obstacle : NavMeshObstacle::Enabled())
            open.AddHole(obstacle->worldOutline());
        builtFor = NavMeshObstacle::version();
    }
    return open;
}

} // namespace lw
