#pragma once
// A list of 2D points edited in the scene (outlines for scene tools);
// nothing reads it while the game runs.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class EdgeDrawer final : public Component {
public:
    std::vector<Vector2> points;

    static void Reflect(Fields<EdgeDrawer>& f) { f.Field("points", &EdgeDrawer::points); }
};

} // namespace lw
