#pragma once
// Turns a shot's drawn picture along its flight: after every frame's
// moves, the object (the shot's picture, a child of the moving shot) is
// turned so that `startDirection` (the way the picture points as drawn)
// follows the way it moved since the frame before. A frame without a move
// keeps the last turn; each showing from the pool starts afresh. Drawing
// only: the shot's own object, its mover and its collider are not turned.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class FlightFacing final : public Component {
public:
    Vector2 startDirection{1, 0};

    void OnEnable() override;
    void LateUpdate() override;

    static void Reflect(Fields<FlightFacing>& f) { f.Field("startDirection", &FlightFacing::startDirection); }

private:
    Vector3 m_last{};
};

} // namespace lw
