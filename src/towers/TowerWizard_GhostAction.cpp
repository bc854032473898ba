/*
 * Casts one of two spells at a single target, round after round. Action starts IEAction, which
 * searches, hands the target to Attack and sleeps; Attack chooses GhostAttack or ChickenAttack,
 * and each gives a spawned projectile its duration and fires it. The tower data leads to the
 * point, the search range and the times, all looked up at each use.
 */
#include "towers/TowerWizard_GhostAction.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/WizardBeam.h"

namespace lw {

namespace {
// Gives null once the tower data is gone, and the time getters then answer 0.
const TowerWizardData* TowerWizardGhostActionStats(const Handle<Tower_Data>& data) {
    const Tower_Data* d = data.Get();
    return d ? d->current<TowerWizardData>() : nullptr;
}
} // namespace

void TowerWizard_GhostAction::Awake() {
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!tower)
        tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
}

// Reached through the tower data on each call. Without a point, range is 0, posCheck falls back to
// this object's own position and Log writes nothing.
TowerPoint* TowerWizard_GhostAction::towerPoint() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->towerPoint.Get() : nullptr;
}

float TowerWizard_GhostAction::range() const {
    const TowerPoint* point = towerPoint();
    return point ? point->range() : 0;
}

Vector3 TowerWizard_GhostAction::posCheck() const {
    const TowerPoint* point = towerPoint();
    return point ? point->transform().position() : transform().position();
}

bool TowerWizard_GhostAction::canAction() const {
    return gameObject()->activeInHierarchy();
}

float TowerWizard_GhostAction::timeLoad() const {
    const TowerWizardData* stats = TowerWizardGhostActionStats(tower_Data);
    return stats ? stats->timeGhostAction : 0;
}

float TowerWizard_GhostAction::timeHypnosis() const {
    const TowerWizardData* stats = TowerWizardGhostActionStats(tower_Data);
    return stats ? stats->timeHypnosis : 0;
}

float TowerWizard_GhostAction::timeChicken() const {
    const TowerWizardData* stats = TowerWizardGhostActionStats(tower_Data);
    return stats ? stats->timeChicken : 0;
}

void TowerWizard_GhostAction::Action() {
    // A repeated call replaces the loop instead of adding a second one, which would double the
    // casts. It also drops what was left of the current wait.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

Routine TowerWizard_GhostAction::IEAction() {
    co_await WaitEndOfFrame{};
    for (;;) {
        co_await WaitUntil([this] { return canAction(); });
        // A target costs the full load time, even if the spawn gave nothing to fire. An empty
        // search costs only kSearchGap, so a newcomer is noticed soon.
        if (GameObject* target = FindTarget()) {
            Attack(target);
            co_await WaitForSeconds{timeLoad()};
        } else {
            co_await WaitForSeconds{kSearchGap};
        }
    }
}

void TowerWizard_GhostAction::Attack(GameObject* target) {
    const Tower* t = tower.Get();
    // The number is drawn only when the branch test holds; 29 still gives a chicken, 30 a ghost.
    if (t && t->IsMaxBranch(1) && Random::Game().Range(0, 100) < kChickenChance)
        ChickenAttack(target);
    else
        GhostAttack(target);
}

// Falls back to this object when posAttack is unset or gone, so both spells have a place to be
// fired from.
GameObject* TowerWizard_GhostAction::Root() {
    GameObject* p = posAttack.Get();
    return p ? p : gameObject();
}

void TowerWizard_GhostAction::Log(const char* action) {
    if (const TowerPoint* point = towerPoint())
        TowerEvents::RecordAction(*point, tower.Get(), action);
}

void TowerWizard_GhostAction::GhostAttack(GameObject* target) {
    // The ghost starts on the target itself, unlike the chicken spell, which starts at Root();
    // Fire is still given Root() as its source.
    GameObject* o = ProjectileSources::Spawn(ghostBallSource, target->transform().position());
    WizardGhost* ghost = o ? o->GetComponent<WizardGhost>() : nullptr;
    // An object without the expected component is switched off, and the cast isn't logged.
    if (!ghost) {
        if (o)
            o->SetActive(false);
        return;
    }
    // Set on every shot and before Fire, as a pooled ghost may still hold the time of an earlier
    // level.
    ghost->timeAction = timeHypnosis();
    ghost->Fire(Root(), target);
    Log("ghost");
}

void TowerWizard_GhostAction::ChickenAttack(GameObject* target) {
    GameObject* o = ProjectileSources::Spawn(chickenBallSource, Root()->transform().position());
    WizardChicken* chicken = o ? o->GetComponent<WizardChicken>() : nullptr;
    if (!chicken) {
        if (o)
            o->SetActive(false);
        return;
    }
    // The same order as for the ghost: the duration first, then Fire, and the log entry only once
    // the spell is on its way.
    chicken->timeAction = timeChicken();
    chicken->Fire(Root(), target);
    Log("chicken");
}

} // namespace lw
