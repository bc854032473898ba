/*
 * Fires the electric tower's chain lightning. Attack stores the target and starts the attack
 * animation, whose event leads to Fire; Fire spawns the shot and Launch fills it in and sends it
 * off. The stored target is what links the two moments, so it is checked again when the event
 * comes. Level, branch and skills are read at launch, so an upgrade made during the animation
 * already counts for that shot.
 */
#include "towers/TowerElectric_Attack.h"

#include "data/ElectricDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/Tower.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/LightningElectric.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void TowerElectric_Attack::Awake() {
    TowerElement_Attack::Awake();
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    m_tower = Handle<Tower>(gameObject()->GetComponentInParent<Tower>(true));
}

void TowerElectric_Attack::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    Handle<TowerElectric_Attack> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (TowerElectric_Attack* element = self.Get())
            element->OnEvent(entry, event);
    });
    m_subscribed = true;
}

// Null when there is no tower or its database is of another kind; the shock chance, time and
// intensity then fall back to false or 0.
const ElectricDatabase* TowerElectric_Attack::electricDatabase() const {
    const Tower* t = m_tower.Get();
    return t ? dynamic_cast<const ElectricDatabase*>(t->database()) : nullptr;
}

// Skills count upwards: a skill level of 2 means that skills 1 and 2 are bought and 3 is not.
bool TowerElectric_Attack::SkillBought(int skill) const {
    const Tower* t = m_tower.Get();
    return t && t->skillLevel() >= skill;
}

int TowerElectric_Attack::spread() const {
    const Tower_Data* data = tower_Data.Get();
    if (!data)
        return 1;
    const TowerLevel& l = data->level();
    // Levels 1 to 3 give 1 to 3. From level 4 on, branch 1 adds its node to 3, so node 2 gives 5,
    // and other branches stay at 3.
    if (l.level < 4)
        return l.level;
    return l.branch == 1 ? l.node + 3 : 3;
}

bool TowerElectric_Attack::hasAbility() const {
    const ElectricDatabase* d = electricDatabase();
    // Draws anew on each call, so two calls may disagree. The draw comes last in the chain and is
    // skipped while skill 1 is not bought, which leaves the game's random sequence untouched.
    return d && SkillBought(1) && d->percentageAbility1 > float(Random::Game().Range(0, 100));
}

float TowerElectric_Attack::timeElectricShock() const {
    const ElectricDatabase* d = electricDatabase();
    if (!d)
        return 0;
    float time = SkillBought(1) ? d->timeElectricShockAbility1 : 0;
    // Skill 2 adds to the time of skill 1: 1 second and 0.5 seconds give 1.5.
    if (SkillBought(2))
        time += d->timeElectricShockAbility2;
    return time;
}

float TowerElectric_Attack::intensityElectricShock() const {
    const ElectricDatabase* d = electricDatabase();
    return d && SkillBought(3) ? d->intensityElectricShockAbility3 : 0;
}

ElectricShockData TowerElectric_Attack::electricShockData() const {
    return {hasAbility(), timeElectricShock(), intensityElectricShock()};
}

GameObject* TowerElectric_Attack::AttackPoint() const {
    GameObject* p = posAttack.Get();
    return p ? p : const_cast<GameObject*>(gameObject());
}

void TowerElectric_Attack::Attack(GameObject* newTarget) {
    target = ObjectHandle(newTarget);
    if (!newTarget)
        return;
    BaseAnimate* a = animate.Get();
    // The animation rate is attacks per second but at least 1: a period of 0.5 gives 2, a period
    // of 2 gives 0.5 and is raised to 1, and a period of 0 avoids the division and gives 1.
    float period = timeAttack();
    TrackEntry* entry = a && !stateAttack.empty()
                            ? a->ForceAnimation(stateAttack, 1, period > 0 ? std::max(1.0f, 1 / period) : 1)
                            : nullptr;
    // Without the attack animation there is no event to fire on.
    if (!entry || !entry->animation())
        Fire();
}

void TowerElectric_Attack::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    if (event.name == eventAttack)
        Fire();
}

void TowerElectric_Attack::Fire() {
    GameObject* victim = target.Get();
    // The target may have been destroyed or switched off since Attack, in which case no shot is
    // spawned.
    if (!victim || victim->IsDestroyed() || !victim->activeInHierarchy())
        return;
    GameObject* shot = ProjectileSources::Spawn(weaponSource, AttackPoint()->transform().position());
    if (shot && !Launch(shot, victim))
        shot->SetActive(false);
}

bool TowerElectric_Attack::Launch(GameObject* shot, GameObject* victim) {
    LightningElectric* chain = shot->GetComponent<LightningElectric>();
    if (!chain)
        return false;
    // Each field is written before Fire, the empty ones included, because a reused shot may still
    // hold the values of its last flight.
    chain->layerOpponent = layerTarget();
    const std::vector<MovementType>* kinds = typeTargets();
    if (kinds)
        chain->TypeTargets = *kinds;
    else
        chain->TypeTargets.clear();
    chain->damager = damager();
    chain->electricShockData = electricShockData();
    chain->stunData = {};
    chain->taker(this);
    chain->Fire(AttackPoint(), victim, spread());
    return true;
}

} // namespace lw
