#pragma once
// A skeletal animation on a UI canvas: a graphic drawn by the canvas pass in
// its place in the UI's order, under the canvas groups' alpha and the masks
// above it. The skeleton's origin is the RectTransform's pivot; one skeleton
// unit is `canvasUnitsPerUnit` canvas units. The graphic's `color` (and the
// UI's tints) multiply the skeleton's colour, which starts white. It is not a raycast target unless the template says
// so (a decoration should not swallow taps meant for what lies under it). Fields and frame: see SkeletonRuntime.h.

#include "platform/Templates.h"
#include "platform/anim/SkeletonRuntime.h"
#include "platform/render/Graphics.h"
#include "platform/ui/Graphic.h"

namespace lw {

class SkeletonGraphic final : public Graphic, public SkeletonRuntime {
public:
    SkeletonGraphic() { raycastTarget = false; }

    float canvasUnitsPerUnit = 100;
    MaterialProps material{};

    void Awake() override;
    void Update() override;
    void OnDraw(const UIDrawContext& ctx) override;

    static void Reflect(Fields<SkeletonGraphic>& f) {
        ReflectBase(f);
        ReflectRuntime(f);
        f.Field("canvasUnitsPerUnit", &SkeletonGraphic::canvasUnitsPerUnit);
    }
};

} // namespace lw
