#pragma once
// Flight along a random wavy curve to a fixed point or a moving target.
//
// The curve (Bezier, step 0.01) runs through the start, the start raised by
// 2 in y, five points each within ±2 in x and y of the end (drawn from the
// game's random source, x then y for each), and the end; every control point
// carries the end's z. The object follows it at `speed` units per second of
// game time (read every frame) and calls back within 0.1 of its end. For a
// target the whole curve is shifted every frame by the target's movement
// since launch (the last movement seen, once the target is destroyed).
//
// A new flight stops the running one (without its callback). The flight ends
// silently with Stop or when the object is switched off or destroyed.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <functional>
#include <vector>

namespace lw {

class WaveMove final : public Component {
public:
    float speed = 1;

    void SetTarget(GameObject* target, std::function<void()> callback = {});
    void SetDestination(Vector3 point, std::function<void()> callback = {});
    void Stop();
    bool IsMoving() const { return IsRunning(m_move); }

    // The curve of the current flight and the progress along it.
    const std::vector<Vector3>& points() const { return m_points; }
    float currentSpeed() const { return m_currentSpeed; }
    float currentDistance() const { return m_currentDistance; }
    float maxDistance() const { return m_maxDistance; }

    static void Reflect(Fields<WaveMove>& f) { f.Field("speed", &WaveMove::speed); }

private:
    void Begin(Vector3 end, ObjectHandle target, std::function<void()> callback);
    Routine IEFollow(ObjectHandle target, Vector3 targetAtLaunch, std::function<void()> callback);

    RoutineHandle m_move;
    std::vector<Vector3> m_points;
    float m_currentSpeed = 0;
    float m_currentDistance = 0;
    float m_maxDistance = 0;
};

} // namespace lw
