#pragma once
// A sprite stretched between two moving points (ropes, drag lines): at
// Connect and after every frame's movement while `active`, the object is
// turned so that its up direction points from `from`() to `to`(), put at
// their x-y midpoint at its own depth `z` (taken at Connect), and scaled in
// y to their distance less distanceNode at each end; the end objects (if
// any) sit on the two points.
//
// When `condition` is set and returns false, onDisconnected runs once (it
// is cleared) and the object is switched off; switching it on again without
// a new Connect does not call it again.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class Line final : public Component {
public:
    ObjectHandle startPointObj;
    ObjectHandle endPointObj;
    float distanceNode = 0;
    std::function<void()> onDisconnected;
    std::function<Vector3()> from;
    std::function<Vector3()> to;
    std::function<bool()> condition;
    float z = 0;
    bool active = false;

    void Connect(std::function<Vector3()> from, std::function<Vector3()> to, std::function<bool()> condition = {},
                 std::function<void()> onDisconnected = {});

    void LateUpdate() override;

    static void Reflect(Fields<Line>& f) {
        f.Field("startPointObj", &Line::startPointObj)
            .Field("endPointObj", &Line::endPointObj)
            .Field("distanceNode", &Line::distanceNode);
    }

private:
    void Apply();
};

} // namespace lw
