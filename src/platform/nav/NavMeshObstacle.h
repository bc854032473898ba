#pragma once
// An obstacle carved out of the walkable area while it is enabled: its own
// `points` (relative to its object, following the object's transform), or
// else the outline of the object's collider (a box or polygon as it is, a
// circle as a 16-sided polygon).
//
// The shape is taken when the obstacle is enabled; call Refresh after moving
// it. Every change makes the areas rebuild their maps at their next query.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class NavMeshObstacle final : public Component {
public:
    std::vector<Vector2> points;

    void Refresh();
    // The world outline carved now (empty while disabled or shapeless).
    const std::vector<Vector2>& worldOutline() const { return m_world; }

    void OnEnable() override;
    void OnDisable() override;

    // The enabled obstacles, in the order they were enabled.
    static const std::vector<NavMeshObstacle*>& Enabled();
    // Moves on with every change to the enabled obstacles or their shapes.
    static uint64_t version();

    static void Reflect(Fields<NavMeshObstacle>& f) { f.Field("points", &NavMeshObstacle::points); }

private:
    void Capture();

    std::vector<Vector2> m_world;
};

} // namespace lw
