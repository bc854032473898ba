#pragma once
// An opening scroll: each time its object is switched on, the fixed scroll
// view on the same object glides from the normalised position `start` to
// `end` (ScrollRectFixed::SetPosition).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ScrollRectFixed.h"

namespace lw {

class ScrollRectPhase final : public Component {
public:
    Vector2 start{};
    Vector2 end{};
    Handle<ScrollRectFixed> scrollRect;

    void Action();

    void Awake() override;
    void OnEnable() override { Action(); }

    static void Reflect(Fields<ScrollRectPhase>& f) {
        f.Field("start", &ScrollRectPhase::start).Field("end", &ScrollRectPhase::end);
    }
};

} // namespace lw
