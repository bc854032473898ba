/*
 * Turns an attack order into a cast animation and, at the animation's event, into balls. Attack
 * sets the facing, starts the cast and may light the burn circle; the balls wait for OnEvent,
 * which starts IEFire, which calls FireBall for each target still there. The stat getters look up
 * their data on every call, so each ball is armed with the values of its own moment.
 */
#include "towers/TowerWizard_Attack.h"

#include "data/TowerData.h"
#include "data/WizardDatabase.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"
#include "shell/Extensions.h"
#include "towers/Tower.h"
#include "towers/TowerWizard_BurnCircle.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/WizardBall.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lw {

void TowerWizard_Attack::Awake() {
    TowerElement_Attack::Awake();
    if (Tower_Attack* attack = tower_Attack.Get())
        attack->ReserveTargets(kCrowdRoom);
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
    if (!burnCircle)
        burnCircle = Handle<TowerWizard_BurnCircle>(gameObject()->GetComponentInParent<TowerWizard_BurnCircle>(true));
}

void TowerWizard_Attack::Start() {
    ListenToEvents(animate.Get());
}

float TowerWizard_Attack::damageBurn() const {
    const Tower_Data* d = tower_Data.Get();
    const TowerWizardData* stats = d ? d->current<TowerWizardData>() : nullptr;
    return stats ? stats->damageBurn : 0;
}

float TowerWizard_Attack::timeBurn() const {
    const Tower_Data* d = tower_Data.Get();
    const TowerWizardData* stats = d ? d->current<TowerWizardData>() : nullptr;
    return stats ? stats->timeBurn : 0;
}

// Draws a new chance on every call, so two reads may differ; FireBall reads it once per ball. An
// unbought skill ends the test before the draw.
bool TowerWizard_Attack::hasAbility1() const {
    const WizardDatabase* d = kindDatabase<WizardDatabase>();
    return d && SkillBought(1) && Extensions::GetRandomPercent(d->percentageAbility1);
}

float TowerWizard_Attack::damageLavaAbility() const {
    const WizardDatabase* d = kindDatabase<WizardDatabase>();
    return d ? d->damageAbility1 : 0;
}

float TowerWizard_Attack::timeLavaAbility() const {
    const WizardDatabase* d = kindDatabase<WizardDatabase>();
    if (!d)
        return 0;
    // Skills 2 and 3 add their time independently: with times of 3, 1 and 2, skill 3 alone gives 5
    // and both give 6.
    return d->timeAbility1 + (SkillBought(2) ? d->timeAbility2 : 0) + (SkillBought(3) ? d->timeAbility3 : 0);
}

bool TowerWizard_Attack::hasAbility4() const {
    const WizardDatabase* d = kindDatabase<WizardDatabase>();
    return d && SkillBought(4) && Extensions::GetRandomPercent(d->percentageAbility4);
}

float TowerWizard_Attack::timeAbility4() const {
    const WizardDatabase* d = kindDatabase<WizardDatabase>();
    return d ? d->timeAbility4 : 0;
}

float TowerWizard_Attack::attackSpeed() const {
    float period = timeAttack();
    // Short periods speed the cast up, long ones don't slow it: 0.5 plays at 2, while 2 stays at
    // 1. The check also keeps a zero period out of the division.
    return period > 0 ? std::max(1.0f, 1 / period) : 1.0f;
}

void TowerWizard_Attack::Attack(GameObject* target) {
    if (!target)
        return;
    if (GameObject* m = magician.Get()) {
        Vector3 scale = m->transform().localScale();
        float side = target->transform().position().x > transform().position().x ? 1.0f : -1.0f;
        // fabs drops the old sign, so the size is kept and repeated casts don't flip the magician
        // back. A target at exactly the same x counts as left.
        scale.x = side * std::fabs(scale.x);
        m->transform().SetLocalScale(scale);
    }
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(stateAttack, 1, attackSpeed());
    if (hasAbility4())
        if (TowerWizard_BurnCircle* circle = burnCircle.Get()) {
            // Set before Attack, because the ticks of a newly lit circle read this hit.
            circle->damager = damager();
            circle->Attack(timeAbility4());
        }
}

void TowerWizard_Attack::OnEvent(TrackEntry&, const SkeletonEvent& event) {
    // Other events of the animation are ignored; each matching one starts a volley of its own.
    if (event.name == eventAttack)
        StartCoroutine(IEFire());
}

void TowerWizard_Attack::FireBall(GameObject* target) {
    const GameObject* from = posAttack.Get();
    GameObject* o =
        ProjectileSources::Spawn(weaponSource, from ? from->transform().position() : transform().position());
    WizardBall* ball = o ? o->GetComponent<WizardBall>() : nullptr;
    // An object without a WizardBall can't be armed or fired, so it is switched off again instead
    // of being left in the scene.
    if (!ball) {
        if (o)
            o->SetActive(false);
        return;
    }
    ball->damager = damager();
    ball->damageBurn = damageBurn();
    ball->timeBurn = timeBurn();
    ball->layerOpponent = layerTarget();
    // A pooled ball may still hold the kinds of its last shot, so the list is overwritten or
    // emptied here.
    if (const std::vector<MovementType>* kinds = typeTargets())
        ball->TypeTargets.assign(kinds->begin(), kinds->end());
    else
        ball->TypeTargets.clear();
    // The lava chance is drawn here, so the balls of one cast can differ. Damage and time are
    // filled in even when the draw fails.
    ball->lavaAbilityData = {hasAbility1(), damageLavaAbility(), timeLavaAbility()};
    ball->Fire(target);
}

Routine TowerWizard_Attack::IEFire() {
    Tower_Attack* attack = tower_Attack.Get();
    if (!attack)
        co_return;
    // Handles rather than pointers, because the routine sleeps between balls and a target may be
    // gone when its turn comes.
    std::array<ObjectHandle, kMaxSpread> targets;
    const auto& found = attack->FindTargets();
    // A negative spread counts as 0. With 5 targets found, a spread of 3 gives 3 balls; with 20
    // found, a spread of 12 is cut to the array's 8.
    const size_t count = std::min({found.size(), size_t(std::max(spread, 0)), targets.size()});
    for (size_t i = 0; i < count; ++i)
        targets[i] = ObjectHandle(found[i]);
    for (size_t i = 0; i < count; ++i) {
        if (GameObject* target = targets[i].Get())
            FireBall(target);
        // The gap also passes for a skipped target, so the others keep their moments: 0, 0.5 and 1
        // s for the first three.
        co_await WaitForSeconds{kBallGap};
    }
}

} // namespace lw
