#pragma once
// A warning arrow on the HUD border for an enemy about to leave the map off
// screen. Pooled; DirectManager sets it up.
//
// Contract
// - Setup places it at once. After every frame, while the condition holds,
//   it sits at the border point nearest to its point, turned towards it (the
//   arrow shown only when the point is more than 0.5 away); once the
//   condition fails it switches itself off and runs onDestroyed.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class DirectSos final : public Component {
public:
    ObjectHandle directionObj;
    Vector2 point{};
    std::function<bool()> condition;
    std::function<void()> onDestroyed;

    void Setup(Vector2 target, std::function<bool()> keep, std::function<void()> destroyed);

    void LateUpdate() override;

    static void Reflect(Fields<DirectSos>& f) { f.Field("directionObj", &DirectSos::directionObj); }

private:
    void Place();
};

} // namespace lw
