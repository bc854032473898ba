#pragma once
// Flight on a ballistic arc in the 2.5D view, optionally carried along by a
// moving target: launched at `angle` degrees with gravity gravityScale × 9.8,
// skewed sideways by scalePlane, stepped once per frame (after all updates)
// in game time × timeScale, with z on the straight line in x from the start
// (z = y) to the end's depth.
//
// - SetDestination flies to a fixed point; SetTarget to the target's
//   current position, the whole arc shifted every frame by the target's
//   movement since launch, so that it lands on the target. A target that is
//   destroyed in flight leaves the arc of the launch (start and end point).
// - Each step reports onNext(x, y, z) before the object moves there and sets
//   `velocity` to the step's x-y movement.
// - Landing comes one step after the flight time is used up: the target is
//   forgotten, isMove and velocity are cleared, and `callback` runs (it may
//   start the next flight). A flight whose end is its start lands inside the
//   launch call.
// - Start and end on the same x: the ground distance is taken directly and
//   z follows the flight's progress. An end too high to reach gives a flight
//   time of 0: the object is put on the end and lands at once.
// - A flight stopped by switching the object off goes on when it is
//   switched on again with isMove still set.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <functional>

namespace lw {

class ParabolMove final : public Component {
public:
    // The flight time at launch, in place of one physics step.
    static constexpr float kFixedStep = 0.02f;

    float angle = 70;
    float gravityScale = 1;
    float scalePlane = 0.7f;
    float timeScale = 1;
    Vector2 velocity{};
    // Added to every computed point (circling flights).
    Vector3 Offset{};
    std::function<void()> callback;
    std::function<void(Vector3)> onNext;
    ObjectHandle target;

    float cosP = 0, sinP = 0;
    float v0 = 0;
    Vector3 pos0{};
    // Target position minus start point at launch (target flights).
    Vector3 offset{};
    float tEnd = 0;
    float t = 0;
    Vector3 posTarget{};
    bool isMove = false;

    ParabolMove();

    float g() const { return gravityScale * 9.8f; }
    float sinA() const { return m_sinA; }
    float cosA() const { return m_cosA; }

    void SetDestination(Vector3 end, std::function<void(Vector3)> onNext = {}, std::function<void()> callback = {});
    void SetTarget(GameObject* target, std::function<void(Vector3)> onNext = {}, std::function<void()> callback = {});

    // The value at x of the line through p1 and p2 in (x, z), and in (x, y).
    static float GetZ(float x, Vector3 p1, Vector3 p2);
    static float LineThroughtTwoPoints(float x, Vector3 p1, Vector3 p2);

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<ParabolMove>& f) {
        f.Field("angle", &ParabolMove::angle)
            .Field("gravityScale", &ParabolMove::gravityScale)
            .Field("scalePlane", &ParabolMove::scalePlane)
            .Field("timeScale", &ParabolMove::timeScale)
            .Field("Offset", &ParabolMove::Offset);
    }

private:
    // sinA and cosA of `angle`, taken when the object is created.
    void TakeAngle();
    void Launch(Vector3 end, std::function<void(Vector3)> onNext, std::function<void()> callback);
    void Step();
    void Land();

    float m_sinA = 0;
    float m_cosA = 1;
};

} // namespace lw
