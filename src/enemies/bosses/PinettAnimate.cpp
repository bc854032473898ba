/*
 * Chooses a clip on each update from the boss's sleep flag, its speed and the way its body is
 * turned.
 */
#include "enemies/bosses/PinettAnimate.h"

#include "battle/core/Body.h"
#include "enemies/bosses/Pinett.h"

namespace lw {

void PinettAnimate::Awake() {
    BaseAnimate::Awake();
    motor = Handle<IMotorSpeed>(gameObject()->GetComponentInParent<IMotorSpeed>(true));
    pinett = Handle<Pinett>(gameObject()->GetComponentInParent<Pinett>(true));
    if (!body)
        if (const Body* b = gameObject()->GetComponentInParent<Body>(true))
            body = b->body;
}

// The order sets the priority: sleep wins over speed, and speed over facing. A missing motor reads
// as standing still, and a missing body as not turned.
const std::string& PinettAnimate::BaseState() const {
    if (const Pinett* p = pinett.Get(); p && p->sleep)
        return stateSleep;
    IMotorSpeed* m = motor.Get();
    if (!m || m->GetCurrentSpeed() == 0)
        return stateIdle;
    const GameObject* b = body.Get();
    const bool turned = b && b->transform().eulerAngles().y != 0;
    return turned ? stateRunBack : stateRun;
}

void PinettAnimate::Update() {
    const std::string& name = BaseState();
    // An empty clip name leaves the current animation as it is.
    if (!name.empty())
        SetAnimationName(name);
}

} // namespace lw
