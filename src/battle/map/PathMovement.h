#pragma once
// Movement along a lane (or any polyline) at a speed asked for every frame:
// it carries every enemy and the projectiles and gimmicks that roll along
// roads.
//
// Contract (the move routine; the frame time is the frame's scaled time)
// - SetPath(points, startDistance, callBack): takes the points, sets
//   currentDistance and starts the move. It does not stop a move already
//   running: call Stop first to re-route.
// - Approach: while the object is not at the point at currentDistance (+
//   Offset()), it moves straight towards it by at most Speed() x frame time
//   a frame. Then every frame: within 0.1 (3D) of the last point (+ Offset())
//   it sets currentSpeed to 0, calls callBack and ends; else it moves to the
//   point at the current currentDistance and then adds Speed() x frame time
//   to it (the object lags one step behind currentDistance). A distance
//   before the start lies on the first segment's line, one beyond the end is
//   the last point; a negative speed walks back, 0 holds the object.
// - Every move first checks that the new position differs from the current
//   one; only then onNext(new position) fires and the position is set.
// - An empty point list ends the move at once with callBack (logged).
// - Stop() ends every routine of the component without a callback; so does
//   switching the object off.
// - Speed must be set before SetPath. A moving object allocates nothing per
//   frame, and a step searches its point from the segment of the step
//   before (the points change through SetPath only, which forgets it).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"
#include "shell/Extensions.h"

#include <functional>
#include <vector>

namespace lw {

class PathMovement : public Component {
public:
    Signal<Vector3> onNext;
    // Not used by the component.
    Signal<> onEnd;
    // World units per second of game time, asked every frame.
    std::function<float()> Speed;
    // Added to every point of the line; zero when unset.
    std::function<Vector3()> offset;
    float currentSpeed = 0;
    float currentDistance = 0;
    std::vector<Vector3> points;
    float maxDistance = 0;

    void SetPath(const std::vector<Vector3>& points, float startDistance, std::function<void()> callBack);
    void Stop();
    float distanceToEnd() const { return maxDistance - currentDistance; }
    Vector3 Offset() const { return offset ? offset() : Vector3{}; }

private:
    Routine IEMove(std::function<void()> callBack);
    // Moves to `position` when it differs from where the object is.
    void MoveTo(Vector3 position);
    float AskSpeed() const { return Speed ? Speed() : 0.f; }

    Extensions::PathCursor m_cursor;
};

} // namespace lw
