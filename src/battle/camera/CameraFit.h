#pragma once
// Fits the map camera's size to the screen when it wakes, so the visible
// width is that of the design resolution: size × (resolution.x × screen
// height) / (resolution.y × screen width).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class CameraFit final : public Component {
public:
    Vector2 resolution{1280, 720};

    void Awake() override;

    static void Reflect(Fields<CameraFit>& f) { f.Field("resolution", &CameraFit::resolution); }
};

} // namespace lw
