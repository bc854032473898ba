#pragma once
// Flight in a straight line to a moving object: every frame (the first in
// the calling frame) toward the target's position + offset by at most
// speed × game frame time in 3D, never past it; within 0.1 (x-y) of that
// goal it calls back and ends.
//
// - SetTarget stops an earlier move of this component (without its callback).
// - The target is followed also while it is switched off. If it is
//   destroyed in flight, the move goes on to the last goal it had and calls
//   back there.
// - The move ends silently when this object is switched off or destroyed.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class TargetMove final : public Component {
public:
    float speed = 1;
    Vector3 offset{};

    void SetTarget(GameObject* target, std::function<void()> callback = {});
    void Stop();
    bool IsMoving() const { return IsRunning(m_move); }

    static void Reflect(Fields<TargetMove>& f) {
        f.Field("speed", &TargetMove::speed).Field("offset", &TargetMove::offset);
    }

private:
    Routine IEMove(ObjectHandle target, Vector3 lastGoal, std::function<void()> callback);

    RoutineHandle m_move;
};

} // namespace lw
