/*
 * Starts a soldier's attack animation and deals the damage later, when the animation raises its
 * attack event. Attack picks and speeds up the animation, Start has hooked the animator, and
 * OnEvent then strikes the target held at that moment. The multipliers are read from the linked
 * tower at each use, so nothing is cached between hits.
 */
#include "allies/soldiers/Soldier_Attack.h"

#include "allies/soldiers/Soldier_Data.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IMovementData.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/CharacterAnimate.h"

#include <algorithm>
#include <array>

namespace lw {

namespace {
const std::array<const char*, 3> kSwordSounds = {"sword1", "sword2", "sword3"};
} // namespace

void Soldier_Attack::Awake() {
    Ally_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    soldier_Data = Handle<Soldier_Data>(gameObject()->GetComponent<Soldier_Data>());
}

void Soldier_Attack::Start() {
    Ally_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        // The callback holds a handle instead of this, so an event raised after the component is
        // gone finds null and does nothing.
        Handle<Soldier_Attack> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& ev) {
            if (Soldier_Attack* s = self.Get())
                s->OnEvent(ev.name);
        });
    }
}

// The guard for the getters below: without a tower they give multiplier 1, crit ratio 0 and no
// hell fire, and the tower is not dereferenced.
bool Soldier_Attack::hasAbility() const {
    const Soldier_Data* d = soldier_Data.Get();
    return d && d->tower.Get();
}

float Soldier_Attack::xDamage() const {
    return hasAbility() ? soldier_Data->tower->xDamage() : 1.0f;
}

float Soldier_Attack::xSpeed() const {
    return hasAbility() ? soldier_Data->tower->xSpeed() : 1.0f;
}

float Soldier_Attack::critRatio() const {
    return hasAbility() ? soldier_Data->tower->critRatio() : 0.0f;
}

bool Soldier_Attack::hasHellFire() const {
    return hasAbility() && soldier_Data->tower->hasHellFire();
}

bool Soldier_Attack::AcceptTargetCondition(GameObject* t) {
    if (!Ally_Attack::AcceptTargetCondition(t))
        return false;
    const Base_Attack* theirs = t->GetComponent<Base_Attack>();
    return !theirs || theirs->target() == gameObject();
}

// With a base time of 1 and xSpeed 2 the result is 0.5, or 0.1 under hell fire. A speed of zero or
// less counts as 1, which avoids dividing by zero.
float Soldier_Attack::timeAttack() const {
    float speed = xSpeed();
    float t = Ally_Attack::timeAttack() / (speed > 0 ? speed : 1.0f);
    return hasHellFire() ? t * kHellFireRatio : t;
}

// Const, yet each call draws a new number from Random::Game for the crit, so it should be called
// once per hit.
Damager Soldier_Attack::damager() const {
    Damager d = Ally_Attack::damager();
    d.damage *= xDamage();
    d.action = Random::Game().Value() < critRatio() ? DamageAction::crit : DamageAction::none;
    return d;
}

void Soldier_Attack::ResetTarget() {
    Ally_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Soldier_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    const IMovementData* kind = t ? t->GetComponent<IMovementData>() : nullptr;
    const std::string& state =
        kind && kind->movementType() == MovementType::air ? stateBumerangAttack : stateMeleeAttack;
    float period = timeAttack();
    // A period of 0.1 plays at speed 10; a period of 2 would give 0.5 and is raised to 1, so a
    // slow attacker waits longer but does not swing in slow motion.
    float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (CharacterAnimate* a = animate.Get())
        if (!state.empty())
            a->ForceAnimation(state, 1, speed);
}

void Soldier_Attack::OnEvent(std::string_view event) {
    if (event != eventAttack)
        return;
    GameObject* t = target();
    if (!t)
        return;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    BattleServices().PlaySound(kSwordSounds[size_t(Random::Cosmetic().Range(0, 3))]);
}

} // namespace lw
