/*
 * Sweeps the beam's end along a curve at constant speed. Fire arms the hit collider, samples the
 * curve into m_curve and starts IEFire, which each frame moves the beam and the collider to the
 * same point and leaves burns on the way.
 */
#include "enemies/bosses/EyestoneLaserWeapon.h"

#include "enemies/bosses/EyestoneLaserAttack.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "shell/Bezier.h"
#include "towers/projectiles/Laser.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

namespace {
constexpr float kEyestoneCurveStep = 0.01f;
constexpr float kEyestoneBurnEvery = 1;
} // namespace

void EyestoneLaserWeapon::Awake() {
    if (!laser)
        laser = Handle<Laser>(gameObject()->GetComponent<Laser>());
    // 101 samples at the curve's step, made room for once.
    m_curve.reserve(size_t(1 / kEyestoneCurveStep) + 2);
}

float EyestoneLaserWeapon::Length(const std::vector<Vector3>& line) {
    float length = 0;
    for (size_t i = 1; i < line.size(); ++i)
        length += Vector3::Distance(line[i - 1], line[i]);
    return length;
}

Vector3 EyestoneLaserWeapon::PointAt(const std::vector<Vector3>& line, float d) {
    if (line.empty())
        return {};
    // On (0,0), (3,0), (3,4) with d = 5, the first piece takes 3 and the remaining 2 of 4 give
    // (3,2). A d beyond the line gives its last point.
    for (size_t i = 1; i < line.size(); ++i) {
        const float piece = Vector3::Distance(line[i - 1], line[i]);
        if (d <= piece && piece > 0)
            return Vector3::Lerp(line[i - 1], line[i], d / piece);
        d -= piece;
    }
    return line.back();
}

RoutineHandle EyestoneLaserWeapon::Fire(GameObject* root, const std::vector<Vector3>& points) {
    if (EyestoneLaserAttack* attack = laserAttack.Get()) {
        attack->layerTarget = layerTarget;
        attack->damager = damager;
        attack->timeStun = timeStun;
    }
    // The running sweep reads this same m_curve each frame, so one sweep must end before the next
    // Fire.
    Bezier::GetBezier(points.data(), points.size(), kEyestoneCurveStep, m_curve);
    return StartCoroutine(IEFire(ObjectHandle(root)));
}

Routine EyestoneLaserWeapon::IEFire(ObjectHandle root) {
    const float length = Length(m_curve);
    if (m_curve.size() < 2)
        co_return;
    float d = 0;
    float nextBurn = 0;
    while (d < length) {
        d += Time::deltaTime() * speed;
        // The last step may carry d past the length; PointAt then gives the curve's end, so the
        // beam finishes exactly there.
        const Vector3 p = PointAt(m_curve, d);
        if (GameObject* r = root.Get())
            if (Laser* l = laser.Get())
                l->Connect(r, p.XY());
        if (EyestoneLaserAttack* attack = laserAttack.Get())
            attack->transform().SetPosition(p);
        // Spaced by distance, not time: a burn at d = 0.1 puts the next one past 1.1.
        if (d > nextBurn && !burnSource.empty()) {
            ProjectileSources::Spawn(burnSource, p);
            nextBurn = d + kEyestoneBurnEvery;
        }
        co_await WaitNextFrame{};
    }
}

} // namespace lw
