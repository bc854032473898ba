#pragma once
// A shot's straight flight stepped by the shot's own Update rather than by a
// mover's routine, so that a flight holds no routine frame and starting one
// allocates nothing however many shots are in the air.
//
// Each Step moves as the movers (PointerMove, TargetMove) do: first the
// arrival test (within kArrival of the goal in x-y: the flight ends and the
// object is not snapped onto the goal), then a move of at most speed × dt
// in 3D, landing on the goal when it is closer. The owner takes its first
// step in the frame it fires (as a mover's routine runs its first step at
// once), then one in each later frame's Update while Due(), and clears
// `flying` when its object is switched off.

#include "platform/Math.h"
#include "platform/Time.h"
#include "platform/Transform.h"

#include <cstdint>

namespace lw {

struct StraightFlight {
    static constexpr float kArrival = 0.1f;

    bool flying = false;

    // Flying and not yet stepped in this frame (a shot fired in an earlier
    // Update of the same frame has taken its step).
    bool Due() const { return flying && m_frame != Time::frameCount(); }

    // One step toward `goal` over this frame's game time; true once it has
    // arrived (flying is cleared).
    bool Step(Transform& t, Vector3 goal, float speed) {
        m_frame = Time::frameCount();
        Vector3 here = t.position();
        if (Vector2::Distance(here.XY(), goal.XY()) <= kArrival) {
            flying = false;
            return true;
        }
        Vector3 toGoal = goal - here;
        float distance = toGoal.Magnitude();
        float maxStep = speed * Time::deltaTime();
        t.SetPosition(distance <= maxStep ? goal : here + toGoal * (maxStep / distance));
        return false;
    }

private:
    uint64_t m_frame = 0;
};

} // namespace lw
