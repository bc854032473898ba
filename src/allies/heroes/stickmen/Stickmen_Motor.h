#pragma once
// Stickmen's motor: walks short ways and teleports long ones; with
// intrinsic 3 every move order leaves a shadow where he stood.
//
// Contract
// - SetPoint(point): measures the way (GetDistance) and turns the body to
//   the point. A way longer than kTeleport (1.7) or none at all teleports:
//   the running walk and teleport stop, the hp bar hides, `stateFadeOut`
//   plays on track 1, Stickmen appears on the point (off the walkable area:
//   its nearest edge point), `stateFadeIn` plays without a mix, the bar shows
//   again and the move reports arrival. Returns the end of the way found
//   (own position without one). Otherwise it walks.
// - isMoving: a walk or a teleport runs.
// - SetDestination (the player's order): the hero's order, then, with
//   intrinsic 3 unlocked and Stickmen alive, a shadow at the spot he leaves.
// - The despawn ends a teleport and shows the bar.

#include "allies/heroes/Hero_Motor.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Stickmen_Shadow;

class Stickmen_Motor : public Hero_Motor {
public:
    static constexpr float kTeleport = 1.7f;

    std::string stateFadeOut;
    std::string stateFadeIn;
    ObjectHandle bloodObj;
    Handle<Stickmen_Shadow> shadow;
    Handle<BaseAnimate> animate;
    bool tele = false;

    bool isMoving() override;
    void SetDestination(Vector3 point, MoveCallback callback, float multiply) override;
    Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply) override;
    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<Stickmen_Motor>& f) {
        ReflectBase(f);
        f.Field("stateFadeOut", &Stickmen_Motor::stateFadeOut)
            .Field("stateFadeIn", &Stickmen_Motor::stateFadeIn)
            .Field("bloodObj", &Stickmen_Motor::bloodObj);
    }

private:
    Routine IETeleport(Vector3 point, MoveCallback callback, float multiply);
    void ShowBar(bool show);

    RoutineHandle m_teleport{};
};

} // namespace lw
