/*
 * Flies an object along a random Bezier curve in a coroutine. SetTarget and SetDestination both go
 * through Begin, which stops the running flight, samples the new curve into m_points and starts
 * IEFollow. That routine first closes the gap to the curve's start, then advances by distance
 * along the samples. A target's movement is added when a point is read, so m_points stays as it
 * was at launch.
 */
#include "shell/WaveMove.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/Bezier.h"
#include "shell/Extensions.h"

#include <array>

namespace lw {
namespace {

// The target's movement since launch; the last one seen once it is gone.
Vector3 Shift(const ObjectHandle& target, Vector3 atLaunch, Vector3& last) {
    // The caller keeps `last` between frames; it starts at zero, so a target that is gone before
    // the first look gives no shift.
    if (GameObject* t = target.Get())
        last = t->transform().position() - atLaunch;
    return last;
}

} // namespace

void WaveMove::SetTarget(GameObject* target, std::function<void()> callback) {
    if (!LW_CHECK(target != nullptr))
        return;
    Begin(target->transform().position(), ObjectHandle(target), std::move(callback));
}

void WaveMove::SetDestination(Vector3 point, std::function<void()> callback) {
    Begin(point, nullptr, std::move(callback));
}

void WaveMove::Stop() {
    StopCoroutine(m_move);
    m_move = {};
    m_currentSpeed = 0;
}

void WaveMove::Begin(Vector3 end, ObjectHandle target, std::function<void()> callback) {
    // The old flight reads m_points, so it has to end before the curve is rewritten.
    Stop();
    Vector3 s = transform().position();
    // In place, into the curve of the last flight: a flight allocates nothing.
    std::array<Vector3, 8> control;
    // The start takes the end's z. An object at another depth is therefore off the curve at
    // launch, and the first loop of IEFollow brings it there.
    control[0] = {s.x, s.y, end.z};
    control[1] = {s.x, s.y + 2, end.z};
    RandomSource& random = Random::Game();
    for (size_t i = 0; i < 5; ++i) {
        float r1 = random.Range(-2.0f, 2.0f);
        float r2 = random.Range(-2.0f, 2.0f);
        control[2 + i] = {end.x + r1, end.y + r2, end.z};
    }
    control[7] = end;
    Bezier::GetBezier(control.data(), control.size(), 0.01f, m_points);
    m_currentDistance = 0;
    m_maxDistance = Extensions::GetLengthPath(m_points);
    m_move = StartCoroutine(IEFollow(target, end, std::move(callback)));
}

Routine WaveMove::IEFollow(ObjectHandle target, Vector3 targetAtLaunch, std::function<void()> callback) {
    Vector3 shift{};
    Transform& tr = transform();
    // This point is worked out once, so a target's movement during the approach shows up only in
    // the second loop.
    Vector3 start =
        Extensions::GetPositionAtDistance(m_points, m_currentDistance) + Shift(target, targetAtLaunch, shift);
    while ((tr.position() - start).SqrMagnitude() >= 1e-10f) {
        m_currentSpeed = speed;
        Vector3 here = tr.position();
        Vector3 toStart = start - here;
        float distance = toStart.Magnitude();
        float maxStep = m_currentSpeed * Time::deltaTime();
        // The last step lands exactly on the start, which lets the loop end. The division is
        // reached only when distance is above maxStep, so it is not by zero.
        tr.SetPosition(distance <= maxStep ? start : here + toStart * (maxStep / distance));
        co_await WaitNextFrame{};
    }
    Vector3 end = m_points.empty() ? start : m_points.back();
    while (true) {
        Vector3 shiftNow = Shift(target, targetAtLaunch, shift);
        // Arrival is judged by closeness to the shifted end, not by distance travelled, so a curve
        // that passes within 0.1 of its end early finishes there.
        if (Vector3::Distance(tr.position(), end + shiftNow) <= 0.1f) {
            m_currentSpeed = 0;
            if (callback)
                callback();
            co_return;
        }
        Vector3 next = Extensions::GetPositionAtDistance(m_points, m_currentDistance) + shiftNow;
        m_currentSpeed = speed;
        // The distance grows after the point is read, so the first frame places the object at
        // distance 0. With speed 3 and a frame of 0.02 s, the next point lies 0.06 further on.
        m_currentDistance += Time::deltaTime() * m_currentSpeed;
        if ((next - tr.position()).SqrMagnitude() >= 1e-10f)
            tr.SetPosition(next);
        co_await WaitNextFrame{};
    }
}

} // namespace lw
