#pragma once
// A skeletal animation in the world, drawn through the "main" camera in the
// world pass at the object's z as depth (lower units in front), scaled and
// turned with the object, mirrored when it faces left. Fields and frame: see
// SkeletonRuntime.h; also "color" (the skeleton's colour when it wakes),
// "sortingLayer" and "sortingOrder".

#include "platform/Component.h"
#include "platform/Templates.h"
#include "platform/anim/SkeletonRuntime.h"
#include "platform/render/Graphics.h"

namespace lw {

class SkeletonAnimation final : public Component, public SkeletonRuntime, public IDrawSource {
public:
    Color color{};
    int sortingLayer = 0;
    int sortingOrder = 0;
    // Per-object material values ("_FillColor", "_FillPhase", ...).
    MaterialProps material{};

    ~SkeletonAnimation() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void Draw() override;

    static void Reflect(Fields<SkeletonAnimation>& f) {
        ReflectRuntime(f);
        f.Field("color", &SkeletonAnimation::color)
            .Field("sortingLayer", &SkeletonAnimation::sortingLayer)
            .Field("sortingOrder", &SkeletonAnimation::sortingOrder);
    }

private:
    bool m_drawing = false;
};

} // namespace lw
