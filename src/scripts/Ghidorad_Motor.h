#pragma once
// The tutorial dragon's walk: straight to a point, facing forward or walking
// backwards.
//
// Contract
// - SetDestination(point, forward, callback, multiply) stores the facing,
//   then SetPoint. SetPoint: when the dragon already stands at the point
//   (squared distance below 1e-10) callback(true) runs at once; otherwise
//   the straight mover (PointerMove on its object) goes there at its speed
//   × multiply and callback(true) runs on arrival. A later order replaces
//   the running one without calling its callback. Returns the point.
// - GetCurrentSpeed() is the mover's speed, negated while walking
//   backwards; isMoving() is a speed above 0 either way. CanMove() is
//   always true.
// - The despawn step (OnDestroyObject) stops the mover.
// Frame loop only.

#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class PointerMove;

class Ghidorad_Motor final : public Component, public IObjectDestroy {
public:
    using MoveCallback = std::function<void(bool arrived)>;

    bool forward = true;

    Vector3 SetDestination(Vector3 point, bool forwardMove, MoveCallback callback, float multiply);
    Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply);
    bool isMoving() const;
    bool CanMove() const { return true; }
    float GetCurrentSpeed() const;

    void Awake() override;
    void OnDestroyObject() override;

    static void Reflect(Fields<Ghidorad_Motor>&) {}

private:
    Handle<PointerMove> m_pointerMove;
    float m_multiply = 1;
};

} // namespace lw
