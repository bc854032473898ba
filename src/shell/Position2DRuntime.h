#pragma once
// Keeps its object on the depth rule (z = y) while it moves: from the first
// frame in which the object's position has changed since it was enabled on,
// z is set to y at the end of every frame.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Position2DRuntime final : public Component {
public:
    void OnEnable() override;
    void LateUpdate() override;

    static void Reflect(Fields<Position2DRuntime>&) {}

private:
    Vector3 m_seen{};
    bool m_changed = false;
};

} // namespace lw
