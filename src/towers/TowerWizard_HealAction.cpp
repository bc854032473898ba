/*
 * Heals allies around the tower point in timed pulses and, at the last node of branch 2, hurts
 * enemies in the same sweep. Action places the ring and starts IEAction, which searches once per
 * pulse and sends each find to Heal or Attack by its layer. OnDestroyObject ends the loop and
 * takes the ring back. The amounts, the range and the pause come from the tower's current level.
 */
#include "towers/TowerWizard_HealAction.h"

#include "battle/core/IHeal.h"
#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/TowerWizardCircleHeal.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

namespace {
const TowerWizardData* TowerWizardHealActionStats(const Handle<Tower_Data>& data) {
    const Tower_Data* d = data.Get();
    return d ? d->current<TowerWizardData>() : nullptr;
}
} // namespace

void TowerWizard_HealAction::Awake() {
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!tower)
        tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
    // A copy is made only when no ring is set and a source is named. It stays hidden until Action
    // shows it.
    if (!healCircleObj && !healCircleSource.empty()) {
        GameObject* made = Templates::Instantiate(healCircleSource, transform().position(), gameObject());
        if (made)
            made->SetActive(false);
        healCircleObj = ObjectHandle(made);
    }
}

TowerPoint* TowerWizard_HealAction::towerPoint() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->towerPoint.Get() : nullptr;
}

// The same rangeHeal that TowerWizardCircleHeal uses as the ring's scale, so the ring and the
// search grow together.
float TowerWizard_HealAction::range() const {
    const TowerWizardData* stats = TowerWizardHealActionStats(tower_Data);
    return stats ? stats->rangeHeal : 0;
}

Vector3 TowerWizard_HealAction::posCheck() const {
    const TowerPoint* point = towerPoint();
    return point ? point->transform().position() : transform().position();
}

bool TowerWizard_HealAction::canAction() const {
    return gameObject()->activeInHierarchy();
}

float TowerWizard_HealAction::timeLoad() const {
    const TowerWizardData* stats = TowerWizardHealActionStats(tower_Data);
    return stats ? stats->timeHealAction : 0;
}

float TowerWizard_HealAction::damageHeal() const {
    const TowerWizardData* stats = TowerWizardHealActionStats(tower_Data);
    return stats ? stats->damageHeal : 0;
}

// Built anew for each target from the level's damageAOE, or from 0 without stats.
Damager TowerWizard_HealAction::damager() const {
    const TowerWizardData* stats = TowerWizardHealActionStats(tower_Data);
    return Damager(stats ? stats->damageAOE : 0);
}

void TowerWizard_HealAction::Action() {
    if (GameObject* ring = healCircleObj.Get()) {
        // The ring is moved before it is shown, so it doesn't appear at its old place first. With
        // no point it keeps its parent and is shown there.
        if (TowerPoint* point = towerPoint()) {
            ring->SetParent(point->gameObject());
            ring->transform().SetLocalPosition({});
        }
        ring->SetActive(true);
        // SetUp drops the ring's former subscription, so Action can be called again for the same
        // tower.
        if (TowerWizardCircleHeal* follow = ring->GetComponent<TowerWizardCircleHeal>())
            follow->SetUp(tower_Data.Get());
    }
    // Leaves one loop running however often Action is called; a second would heal twice per
    // period.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

void TowerWizard_HealAction::Heal(GameObject* target) {
    IHeal* heal = target->GetComponent<IHeal>();
    // Having an IHeal isn't enough: a target whose CanHeal refuses is left alone.
    if (heal && heal->CanHeal())
        heal->Heal(damageHeal());
}

void TowerWizard_HealAction::Attack(GameObject* target) {
    ShotHit::Damage(target, this, damager());
    ProjectileSources::Spawn(kHitEffect, target, {0, 0, -0.1f});
}

Routine TowerWizard_HealAction::IEAction() {
    co_await WaitEndOfFrame{};
    for (;;) {
        co_await WaitUntil([this] { return canAction(); });
        // Read once per pulse, so all targets of a sweep are treated alike and an upgrade counts
        // from the next one.
        const bool hurts = tower && tower->IsMaxBranch(2);
        bool acted = false;
        for (GameObject* found : FindTargets()) {
            if (Extensions::CompareLayer(found, layerAlly)) {
                IHeal* heal = found->GetComponent<IHeal>();
                // Asked before Heal, since the healing itself may change the answer. Once one ally
                // could be healed, acted stays true for the pulse.
                acted = acted || (heal && heal->CanHeal());
                Heal(found);
            }
            // Not an else: an object that matches both layers would be healed and then hurt.
            if (hurts && Extensions::CompareLayer(found, layerEnemy)) {
                Attack(found);
                acted = true;
            }
        }
        // One entry per pulse, however many were reached; a pulse that healed and hurt nobody
        // leaves none.
        if (acted)
            if (const TowerPoint* point = towerPoint())
                TowerEvents::RecordAction(*point, tower.Get(), "heal");
        // The full pause follows an empty pulse too, so an ally who arrives just after one waits
        // for the next.
        co_await WaitForSeconds{timeLoad()};
    }
}

void TowerWizard_HealAction::OnDestroyObject() {
    // The loop ends before the ring is put away, so no further pulse runs for a tower that has
    // left play.
    StopAllCoroutines();
    if (GameObject* ring = healCircleObj.Get()) {
        ring->SetActive(false);
        // Back under this object, the ring no longer hangs on the point, and a later Action can
        // attach it again.
        ring->SetParent(gameObject());
        ring->transform().SetLocalPosition({});
    }
}

} // namespace lw
