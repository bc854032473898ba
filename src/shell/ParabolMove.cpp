/*
 * Flies the object along an arc computed in closed form: Launch fixes the start, flight time and
 * speed, and Step derives each position from the elapsed t instead of adding up movements.
 * LateUpdate repeats Step while isMove is set, until t has reached tEnd and Step hands over to
 * Land. A moving target only shifts the origin of the arc; the duration stays that of the launch.
 */
#include "shell/ParabolMove.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <algorithm>
#include <cmath>

namespace lw {

ParabolMove::ParabolMove() {
    TakeAngle();
}

void ParabolMove::Awake() {
    TakeAngle();
}

// A later change of angle has no effect on flights until this runs again.
void ParabolMove::TakeAngle() {
    m_sinA = std::sin(angle * kDeg2Rad);
    m_cosA = std::cos(angle * kDeg2Rad);
}

void ParabolMove::SetDestination(Vector3 end, std::function<void(Vector3)> next, std::function<void()> done) {
    // A fixed point: whatever target an earlier, interrupted flight had is forgotten.
    target.Reset();
    Launch(end, std::move(next), std::move(done));
}

void ParabolMove::SetTarget(GameObject* newTarget, std::function<void(Vector3)> next, std::function<void()> done) {
    if (!LW_CHECK(newTarget != nullptr))
        return;
    target = ObjectHandle(newTarget);
    Launch(newTarget->transform().position(), std::move(next), std::move(done));
}

void ParabolMove::Launch(Vector3 end, std::function<void(Vector3)> next, std::function<void()> done) {
    callback = std::move(done);
    onNext = std::move(next);
    posTarget = end;
    Vector3 here = transform().position();
    pos0 = {here.x, here.y, here.y};
    transform().SetPosition(pos0);
    if (GameObject* t0 = target.Get())
        offset = t0->transform().position() - pos0;

    Vector2 d{end.x - pos0.x, end.y - pos0.y};
    float length = d.Magnitude();
    if (length < 1e-15f) {
        cosP = 1;
        sinP = 0;
    } else {
        cosP = d.x / length;
        sinP = std::fabs(d.y) / length;
    }
    // The ground distance along the launch direction. Equal to
    // (E.x − x) / (cosP × cosA) whenever the end is off the start's x, and
    // still right when it is not.
    float X = length / m_cosA;
    float gravity = g();
    if (!LW_CHECK(gravity > 0 && std::isfinite(X)))
        gravity = 0;
    // Setting y to end.y at u = X leaves 0.5 * g * tEnd² = height. A level flight over 9.8 units
    // at 45 degrees with gravity 9.8 has X of about 13.86 and height 9.8, so tEnd is about 1.41
    // and v0 about 9.8. sinP is never negative, so the skew lifts downward flights too; Step adds
    // the same term, which keeps the landing on end.y.
    float height = pos0.y + X * m_sinA + sinP * m_cosA * X * scalePlane - end.y;
    tEnd = gravity > 0 ? std::sqrt(std::max(0.0f, 2 * height / gravity)) : 0;
    v0 = tEnd > 0 ? X / tEnd : 0;
    // Land does not move the object, so an end that cannot be reached must be set here.
    if (tEnd == 0 && length >= 1e-6f)
        transform().SetPosition(end);

    isMove = true;
    t = kFixedStep * timeScale;
    Step();
}

void ParabolMove::LateUpdate() {
    if (isMove)
        Step();
}

void ParabolMove::Step() {
    // Written as a negation so that a NaN time also ends the flight.
    if (!(t < tEnd)) {
        Land();
        return;
    }
    // Clamped so that the last step computes the end itself: with tEnd 1, t goes from 0.99 to 1,
    // not beyond.
    t = std::min(t + Time::deltaTime() * timeScale, tEnd);
    Vector3 origin = pos0;
    float ex = posTarget.x, ez = posTarget.z;
    if (GameObject* tg = target.Get()) {
        Vector3 p = tg->transform().position();
        origin = p - offset;
        ex = p.x;
        ez = p.z;
    }
    float u = v0 * t;
    float ox = origin.x + Offset.x, oy = origin.y + Offset.y, oz = origin.z + Offset.z;
    float x = ox + u * m_cosA * cosP;
    float y = oy + u * m_sinA - 0.5f * g() * t * t + scalePlane * u * m_cosA * sinP;
    float z;
    if (std::fabs(ox - ex) > 1e-6f) {
        float k = (oz - ez) / (ox - ex);
        z = k * x + (oz - ox * k);
    } else {
        z = oz + (ez - oz) * (t / tEnd);
    }
    Vector3 next{x, y, z};
    if (onNext)
        onNext(next);
    Vector3 here = transform().position();
    velocity = {x - here.x, y - here.y};
    transform().SetPosition(next);
}

void ParabolMove::Land() {
    target.Reset();
    isMove = false;
    velocity = {};
    // The flight's state is cleared and the callback moved out before it runs, so a flight it
    // launches is not wiped afterwards.
    std::function<void()> done = std::move(callback);
    callback = nullptr;
    if (done)
        done();
}

float ParabolMove::GetZ(float x, Vector3 p1, Vector3 p2) {
    if (std::fabs(p1.x - p2.x) <= 1e-6f)
        return p1.z;
    float k = (p1.z - p2.z) / (p1.x - p2.x);
    return k * x + (p1.z - p1.x * k);
}

float ParabolMove::LineThroughtTwoPoints(float x, Vector3 p1, Vector3 p2) {
    if (std::fabs(p1.x - p2.x) <= 1e-6f)
        return p1.y;
    float k = (p1.y - p2.y) / (p1.x - p2.x);
    return k * x + (p1.y - p1.x * k);
}

} // namespace lw
