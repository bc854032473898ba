#pragma once
// How Ghidorad2 changes its position: it flies up, appears at the goal
// facing the map's origin, and flies down.
//
// Contract
// - SetDestination(goal) stops a running move and starts IEMove(goal);
//   `moving` is true from that call until the dragon has landed.
// - IEMove: bloodObj off; stateFlyUp once on track 1, waited for; the
//   dragon stands at goal at once and its body turns toward the origin;
//   1 s; stateFlyDown forced on track 1, waited for; bloodObj on.
// Frame loop only.

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Body;

class Ghidorad2_Motor final : public Component {
public:
    static constexpr float kHover = 1;

    std::string stateFlyUp;
    std::string stateFlyDown;
    ObjectHandle bloodObj;
    Handle<BaseAnimate> animate;
    Handle<Body> body;

    bool moving() const { return m_moving; }
    void SetDestination(Vector3 goal);
    void Awake() override;

    static void Reflect(Fields<Ghidorad2_Motor>& f) {
        f.Field("stateFlyUp", &Ghidorad2_Motor::stateFlyUp)
            .Field("stateFlyDown", &Ghidorad2_Motor::stateFlyDown)
            .Field("bloodObj", &Ghidorad2_Motor::bloodObj);
    }

private:
    Routine IEMove(Vector3 goal);
    RoutineHandle m_move;
    bool m_moving = false;
};

} // namespace lw
