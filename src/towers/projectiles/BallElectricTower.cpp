/*
 * Delivers one homing hit, then passes the same hit record on to nearby targets through pooled
 * lightnings. Throw copies the arming before it calls Fire, and Fire keeps the target in m_target
 * for OnArrived. The ball is its own search centre, so the split is measured from where it lands.
 */
#include "towers/projectiles/BallElectricTower.h"

#include "platform/GameObject.h"
#include "towers/projectiles/Lightning.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BallElectricTower::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

Vector3 BallElectricTower::posCheck() const {
    return transform().position();
}

void BallElectricTower::Throw(const ElectricArming& arming, GameObject* target) {
    layerOpponent = arming.layerOpponent;
    // The list is copied, so the ball does not depend on the thrower's vector during the flight; a
    // null list clears the filter left by the last shot.
    if (arming.typeTargets)
        TypeTargets.assign(arming.typeTargets->begin(), arming.typeTargets->end());
    else
        TypeTargets.clear();
    damager = arming.damager;
    electricShockData = arming.electricShockData;
    spread = arming.spread;
    Fire(target);
}

void BallElectricTower::Fire(GameObject* target) {
    if (!ShotHit::Home(targetMove.Get(), target, [this] { OnArrived(); })) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
}

void BallElectricTower::OnArrived() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    ShotHit::Damage(target, this, damager);
    // Counted down in a local, so spread itself stays as armed.
    int left = spread;
    const Vector3 at = transform().position();
    for (GameObject* other : FindTargets()) {
        if (left <= 0)
            break;
        // Skipped before the count drops, so the main target uses up no share: with spread 2 and
        // targets T, A, B, C found, A and B are struck.
        if (other == target)
            continue;
        --left;
        GameObject* o = ProjectileSources::Spawn(lightningSource, at);
        Lightning* lightning = o ? o->GetComponent<Lightning>() : nullptr;
        if (!lightning) {
            if (o)
                o->SetActive(false);
            // The remaining spawns would use the same source, so the loop gives up here.
            break;
        }
        lightning->damager = damager;
        lightning->electricShockData = electricShockData;
        lightning->Fire(gameObject(), other);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
