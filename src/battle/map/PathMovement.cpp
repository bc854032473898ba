/*
 * Carries an object along a polyline with one coroutine. SetPath resets the shared cursor and
 * distance and starts IEMove, which first closes the gap to the start point and then samples the
 * line at currentDistance frame by frame. Both phases move the object through MoveTo.
 */
#include "battle/map/PathMovement.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/Extensions.h"

#include <utility>

namespace lw {

namespace {
// Compared with squared lengths, so it stands for a distance of 0.00001.
constexpr float kSamePosition = 1e-10f;
constexpr float kEndReach = 0.1f;

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxDelta) {
    Vector3 d = to - from;
    float length = d.Magnitude();
    // Returning the exact target lets the approach loop end. The zero test matters for a negative
    // maxDelta, where the division below would otherwise be by zero.
    if (length <= maxDelta || length == 0)
        return to;
    return from + d / length * maxDelta;
}
} // namespace

void PathMovement::SetPath(const std::vector<Vector3>& newPoints, float startDistance, std::function<void()> callBack) {
    points = newPoints;
    m_cursor = {};
    currentDistance = startDistance;
    StartCoroutine(IEMove(std::move(callBack)));
}

void PathMovement::Stop() {
    StopAllCoroutines();
}

void PathMovement::MoveTo(Vector3 position) {
    if ((position - transform().position()).SqrMagnitude() < kSamePosition)
        return;
    // Fires before the position is set, so a subscriber can still read the old position from the
    // transform.
    onNext.Invoke(position);
    transform().SetPosition(position);
}

Routine PathMovement::IEMove(std::function<void()> callBack) {
    // Has to come before points.back(), which is undefined on an empty vector.
    if (points.empty()) {
        LW_LOG_ERROR("PathMovement on " + gameObject()->Path() + " was given no points");
        maxDistance = 0;
        currentSpeed = 0;
        if (callBack)
            callBack();
        co_return;
    }
    maxDistance = Extensions::GetLengthPath(points);
    // Taken once, so an offset that changes during the approach does not move this target; the
    // loop further down asks for it every frame.
    Vector3 start = Extensions::GetPositionAtDistance(points, currentDistance, m_cursor) + Offset();
    while ((transform().position() - start).SqrMagnitude() >= kSamePosition) {
        float speed = AskSpeed();
        currentSpeed = speed;
        MoveTo(MoveTowards(transform().position(), start, speed * Time::deltaTime()));
        co_await WaitNextFrame{};
    }
    Vector3 end = points.back();
    while (true) {
        Vector3 off = Offset();
        if (Vector3::Distance(transform().position(), end + off) <= kEndReach) {
            // Zeroed first so that the callback already reads a stopped object; the routine
            // touches no member after the callback.
            currentSpeed = 0;
            if (callBack)
                callBack();
            co_return;
        }
        Vector3 next = Extensions::GetPositionAtDistance(points, currentDistance, m_cursor) + off;
        currentSpeed = AskSpeed();
        currentDistance += Time::deltaTime() * currentSpeed;
        MoveTo(next);
        co_await WaitNextFrame{};
    }
}

} // namespace lw
