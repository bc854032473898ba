/*
 * Launches one chasing rocket each time the action fires. Fire() picks the rocket by the tower's
 * branch progress, arms it, hands it a way to ask this launcher for another target, and sends it
 * at the current one. Without a tower it still launches the plain rocket, but records nothing.
 */
#include "towers/TowerTurret_RocketAction.h"

#include "battle/core/Damager.h"
#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RocketChaseSeparateBouncingCannon.h"

namespace lw {

float TowerTurret_RocketAction::period() const {
    const TowerTurretData* s = stats();
    return s ? s->timeRocketAction : 0;
}

void TowerTurret_RocketAction::Fire() {
    const Tower* t = tower.Get();
    const bool last = t && t->IsMaxBranch(1);
    const GameObject* muzzle = posAttack.Get();
    const Vector3 from = muzzle ? muzzle->transform().position() : transform().position();
    GameObject* o = ProjectileSources::Spawn(last ? rocketSerparateSource : rocketSource, from);
    RocketChase* rocket = o ? o->GetComponent<RocketChase>() : nullptr;
    if (!rocket) {
        // A spawned object that is no RocketChase is switched off and the shot is dropped.
        if (o)
            o->SetActive(false);
        return;
    }
    o->transform().SetEulerAngles({0, 0, 0});
    const TowerTurretData* s = stats();
    rocket->damager = Damager(s ? s->damageRocket : 0);
    rocket->layerOpponent = LayerOpponent();
    rocket->TypeTargets = TypeTargets;
    // The rocket may outlive its launcher, so the callback holds a handle and gives no target once
    // the launcher is gone.
    Handle<TowerTurret_RocketAction> self(this);
    rocket->findNewTarget = [self]() -> GameObject* {
        TowerTurret_RocketAction* launcher = self.Get();
        return launcher ? launcher->FindTarget() : nullptr;
    };
    // The cast yields null for a rocket of another kind, which has no bounce to set.
    if (auto* separate = dynamic_cast<RocketChaseSeparateBouncingCannon*>(rocket))
        separate->bounce = t && t->skillLevel() >= 4;
    if (t)
        if (const TowerPoint* point = t->towerPoint())
            TowerEvents::RecordAction(*point, t, "rocket");
    rocket->Fire(target.Get());
}

} // namespace lw
