#pragma once
// The ground of a stage map that brings no art of its own: a filled box
// over the map's camera bounds with a darker rim, drawn behind everything
// else of the world through the map camera.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/render/Graphics.h"

namespace lw {

class MapBackdrop final : public Component, public IDrawSource {
public:
    static constexpr float kDepth = 1000;

    Vector2 center{0, 0};
    Vector2 extents{12, 9};
    Color ground{0.36f, 0.52f, 0.27f, 1};
    Color rim{0.22f, 0.34f, 0.18f, 1};
    float rimWidth = 0.4f;

    ~MapBackdrop() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw() override;

    static void Reflect(Fields<MapBackdrop>& f) {
        f.Field("center", &MapBackdrop::center)
            .Field("extents", &MapBackdrop::extents)
            .Field("ground", &MapBackdrop::ground)
            .Field("rim", &MapBackdrop::rim)
            .Field("rimWidth", &MapBackdrop::rimWidth);
    }
};

} // namespace lw
