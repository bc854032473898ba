/*
 * Answers the questions the repeating turret action asks (how far, from where, how often) and
 * carries out the blast itself. Range, centre, period and stun time are read from the tower and
 * its stats on each call and not kept here, so a level gained between two blasts counts at the
 * next one. Without stats, the period, damage and stun time fall back to 0.
 */
#include "towers/TowerTurret_AroundBombAction.h"

#include "battle/core/Damager.h"
#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

#include <cmath>
#include <numbers>

namespace lw {

float TowerTurret_AroundBombAction::range() const {
    const Tower* t = tower.Get();
    return t ? t->range() : 0;
}

Vector3 TowerTurret_AroundBombAction::posCheck() const {
    const Tower* t = tower.Get();
    const TowerPoint* point = t ? t->towerPoint() : nullptr;
    return point ? point->transform().position() : transform().position();
}

float TowerTurret_AroundBombAction::period() const {
    const TowerTurretData* s = stats();
    return s ? s->timeAroundAction : 0;
}

float TowerTurret_AroundBombAction::timeStun() const {
    const TowerTurretData* s = stats();
    if (!s)
        return 0;
    const Tower* t = tower.Get();
    return t && t->IsMaxBranch(2) ? s->timeSunLastBranch : s->timeSun;
}

void TowerTurret_AroundBombAction::Action() {
    Fire();
    TowerTurret_Action::Action();
}

void TowerTurret_AroundBombAction::Fire() {
    const Vector3 centre = posCheck();
    const float ring = range() - 1;
    if (!explosiveSource.empty())
        for (int i = 0; i < kBlasts; ++i) {
            const float a = float(i) * 45.0f * std::numbers::pi_v<float> / 180.0f;
            // dy moves both y and z. With a range of 3, ring is 2; at i = 2 the angle is 90
            // degrees, so dy = 0.7 × 1 × 2 = 1.4 and the blast sits at centre + (0, 1.4, 1.4).
            const float dy = 0.7f * std::sin(a) * ring;
            ProjectileSources::Spawn(explosiveSource, centre + Vector3{std::cos(a) * ring, dy, dy});
        }
    const TowerTurretData* s = stats();
    // One splash per bombardment, outside the loop: the hit does not depend on how many blasts
    // were spawned.
    ShotBurst::Splash(*this, this, Damager(s ? s->damageAround : 0), {true, timeStun()});
    const Tower* t = tower.Get();
    if (t)
        if (const TowerPoint* point = t->towerPoint())
            TowerEvents::RecordAction(*point, t, "bombard");
}

} // namespace lw
