#pragma once
// The shared part of the balls thrown on an arc (their ParabolMove) that
// follows the target and lands on it: the enemies' thrown balls and a
// boss's skulls. Their +y turns toward each next point of the arc.
//
// Fire(target): no target (null or destroyed) switches the ball off; else
// it flies to the target's Body centre (the target without one). On
// arrival the target takes TakeDamage(the ball, damager), the pooled burst
// (when set) shows at the ball's position with z moved by burstDepth(), and
// the ball goes off.
// Arming: damager, set by the shooter for each shot.

#include "battle/core/Damager.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "shell/ParabolMove.h"

#include <string>

namespace lw {

class ThrownBall : public Component {
public:
    Damager damager;
    Handle<ParabolMove> parabolMove;

    void Fire(GameObject* target);

    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("parabolMove", &T::parabolMove); }

protected:
    // Template name of the burst; empty for none.
    virtual const std::string& burst() const = 0;
    virtual float burstDepth() const = 0;

private:
    void OnArrived();

    ObjectHandle m_target;
};

} // namespace lw
