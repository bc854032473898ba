#pragma once
// Stretches the HUD border across the screen's width: after every frame its
// x scale is the scale it was made with times the screen's aspect ratio over
// the reference resolution's.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class DirectBoundScaler final : public Component {
public:
    Vector2 resolution{1280, 720};
    Vector3 scale{1, 1, 1};

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<DirectBoundScaler>& f) { f.Field("resolution", &DirectBoundScaler::resolution); }
};

} // namespace lw
