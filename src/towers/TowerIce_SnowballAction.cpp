/*
 * Supplies the snowball weapon to the shared loop, taking reload, life and damage from the current
 * level's stats at each call. Without stats they are 0, and a zero reload keeps the loop from
 * attacking.
 */
#include "towers/TowerIce_SnowballAction.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "towers/Tower_Attack.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/SnowBall.h"

namespace lw {

float TowerIce_SnowballAction::timeAttack() const {
    const TowerIceData* s = stats();
    return s ? s->timeLoadSnowball : 0;
}

float TowerIce_SnowballAction::timeLife() const {
    const TowerIceData* s = stats();
    return s ? s->timeLifeSnowball : 0;
}

Damager TowerIce_SnowballAction::damager() const {
    const TowerIceData* s = stats();
    return Damager(s ? s->damageSnowball : 0);
}

// `t` must not be null; the loop calls this only with a found target. The ball appears at the
// target's position, not at the tower.
void TowerIce_SnowballAction::Attack(GameObject* t) {
    GameObject* o = ProjectileSources::Spawn(snowballSource, t->transform().position());
    SnowBall* ball = o ? o->GetComponent<SnowBall>() : nullptr;
    if (!ball) {
        if (o)
            o->SetActive(false);
        return;
    }
    const Tower_Attack* attack = tower_Attack.Get();
    ball->layerTarget = attack ? attack->LayerOpponent() : 0;
    ball->timeLife = timeLife();
    ball->damager = damager();
    ball->SetTarget(t);
    Log("snowball");
}

} // namespace lw
