#pragma once
// A list of 2D points edited in the scene (polygons for scene tools);
// nothing reads it while the game runs.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class PolygonDrawer final : public Component {
public:
    std::vector<Vector2> points;

    static void Reflect(Fields<PolygonDrawer>& f) { f.Field("points", &PolygonDrawer::points); }
};

} // namespace lw
