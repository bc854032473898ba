/*
 * Deals area damage in ticks around the tower point and shows a ring meanwhile. The ring's active
 * flag is what tells that it burns: IEAttack sets and clears it, and Attack tests it before
 * starting. The centre and the movement kinds are borrowed from the tower attack.
 */
#include "towers/TowerWizard_BurnCircle.h"

#include "platform/GameObject.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void TowerWizard_BurnCircle::Awake() {
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponent<Tower_Data>());
    if (!tower_Attack)
        tower_Attack = Handle<Tower_Attack>(gameObject()->GetComponent<Tower_Attack>());
}

Vector3 TowerWizard_BurnCircle::posCheck() const {
    const Tower_Attack* attack = tower_Attack.Get();
    return attack ? attack->posCheck() : transform().position();
}

const std::vector<MovementType>* TowerWizard_BurnCircle::typeTargets() const {
    const Tower_Attack* attack = tower_Attack.Get();
    return attack ? attack->typeTargets() : nullptr;
}

bool TowerWizard_BurnCircle::burning() const {
    const GameObject* circle = burnCircleObj.Get();
    return circle && circle->activeSelf();
}

void TowerWizard_BurnCircle::Attack(float time) {
    if (burning())
        return;
    StartCoroutine(IEAttack(time));
}

Routine TowerWizard_BurnCircle::IEAttack(float time) {
    if (GameObject* circle = burnCircleObj.Get()) {
        circle->transform().SetPosition(posCheck());
        circle->SetActive(true);
    }
    if (const Tower_Attack* attack = tower_Attack.Get())
        if (const TowerPoint* point = attack->towerPoint())
            TowerEvents::RecordAction(*point, attack->tower.Get(), "burnCircle");
    while (time > 0) {
        // Time comes off before the wait, so the first tick lands at once. From 2.5 the rest goes
        // 1.5, 0.5, -0.5, and the ring is hidden only after the third full wait, at 3 s.
        time -= kTick;
        // Searches anew each tick: whoever has entered is hurt, whoever has left is spared.
        for (GameObject* victim : FindTargets())
            ShotHit::Damage(victim, this, damager);
        co_await WaitForSeconds{kTick};
    }
    if (GameObject* circle = burnCircleObj.Get())
        circle->SetActive(false);
}

void TowerWizard_BurnCircle::OnDestroyObject() {
    // Stopping the routine skips its closing lines, so the ring is hidden here; left active, it
    // would make burning() turn down the next Attack.
    StopAllCoroutines();
    if (GameObject* circle = burnCircleObj.Get())
        circle->SetActive(false);
}

} // namespace lw
