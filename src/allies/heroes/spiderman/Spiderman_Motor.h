#pragma once
// Spiderman's motor: walks short ways and teleports long ones. Stickmen's
// motor is the same with a shorter way (teleportAbove).
//
// Contract
// - SetPoint(point): measures the way (GetDistance) and turns the body to
//   the point. A way longer than teleportAbove() (4) or none at all teleports:
//   the running walk and teleport stop, the hp bar hides, `stateFadeOut`
//   plays on track 1, the hero appears on the point (off the walkable area:
//   its nearest edge point), `stateFadeIn` plays without a mix, the bar shows
//   again and the move reports arrival. Returns the end of the way found
//   (own position without one). Otherwise it walks.
// - isMoving: a walk or a teleport runs.
// - The despawn ends a teleport and shows the bar.

#include "allies/heroes/Hero_Motor.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;

class Spiderman_Motor : public Hero_Motor {
public:
    static constexpr float kTeleport = 4;

    std::string stateFadeOut;
    std::string stateFadeIn;
    ObjectHandle bloodObj;
    Handle<BaseAnimate> animate;
    bool tele = false;

    bool isMoving() override;
    // The longest way walked.
    virtual float teleportAbove() const { return kTeleport; }
    Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply) override;
    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<Spiderman_Motor>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Hero_Motor::ReflectBase(f);
        f.Field("stateFadeOut", &T::stateFadeOut).Field("stateFadeIn", &T::stateFadeIn).Field("bloodObj", &T::bloodObj);
    }

private:
    Routine IETeleport(Vector3 point, MoveCallback callback, float multiply);
    void ShowBar(bool show);

    RoutineHandle m_teleport{};
};

} // namespace lw
