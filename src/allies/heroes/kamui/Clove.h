#pragma once
// A clove Kamui throws: it flies on an arc to its point, lies there for a
// second, then wakes (ObjectInit::Init: its attack loop guards where it
// landed) and blows up on the first enemy it attacks (Clove_Attack).
//
// Contract
// - Fire(point): the arc to the point (ParabolMove::SetDestination); on
//   landing it waits 1 s of game time and starts the clove. A clove without
//   its mover is started where it is, a second later. (A countdown, not a
//   routine: three cloves land at once, and a warm battle makes no frame.)

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class ObjectInit;
class ParabolMove;

class Clove : public Component {
public:
    static constexpr float kWake = 1;

    Handle<ParabolMove> parabolMove;
    Handle<ObjectInit> init;

    void Fire(Vector3 point);

    void Awake() override;
    void OnEnable() override;
    void Update() override;

    static void Reflect(Fields<Clove>&) {}

private:
    void Land();

    float m_wakeLeft = 0;
};

} // namespace lw
