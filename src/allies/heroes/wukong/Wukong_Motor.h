#pragma once
// Wukong's motor: he walks short ways and flies straight over long ones.
//
// Contract
// - SetPoint(point, callback, multiply): ends the running walk or flight
//   first (without its callback). A way longer
//   than kFlyDistance (the path's length, GetDistance), or one without a
//   path, is flown: the body turns to the point, and every frame he moves
//   straight toward the point (z = y) by speedMultiply() x multiply x the
//   frame time, landing on it when the step reaches it; there the flight
//   ends and callback(true) runs. Any other way is walked (Ally_Motor).
// - While flying: isFly(), the hp bar object (bloodObj) hidden, not
//   visible (IVisible: no finder targets him and hits take no hp),
//   GetCurrentSpeed() is the speed factor and isMoving() holds.
// - StopMove and the despawn end a flight without its callback.
// Frame loop only; a flight allocates nothing.

#include "allies/heroes/Hero_Motor.h"
#include "battle/core/IVisible.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Wukong_Motor : public Hero_Motor, public IVisible {
public:
    static constexpr float kFlyDistance = 3;

    ObjectHandle bloodObj;

    bool isFly() const { return m_fly; }
    void isFly(bool value);
    bool IsVisible() const override { return !m_fly; }

    float GetCurrentSpeed() override;
    bool isMoving() override;
    Vector3 SetPoint(Vector3 point, MoveCallback callback, float multiply) override;
    void StopMove() override;
    void OnDestroyObject() override;
    void Update() override;

    static void Reflect(Fields<Wukong_Motor>& f) {
        ReflectBase(f);
        f.Field("bloodObj", &Wukong_Motor::bloodObj);
    }

private:
    void EndFlight();

    bool m_fly = false;
    Vector3 m_goal{};
    float m_flyMultiply = 1;
    MoveCallback m_flyCallback;
};

} // namespace lw
