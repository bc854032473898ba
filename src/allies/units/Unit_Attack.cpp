/*
 * Carries a blow from order to impact. Attack only starts the animation; the damage, the extra
 * effect and the sound wait for the skeleton event that Start subscribes to. Subclasses change the
 * blow through AttackState, OnHit and PlayHitSound.
 */
#include "allies/units/Unit_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

#include <algorithm>

namespace lw {

// An interval of 0.5 s gives speed 2; one of 2 s gives 0.5, raised to 1. Zero or less gives 1 and
// avoids the division.
float Unit_Attack::AttackSpeed(float timeAttack) {
    return timeAttack > 0 ? std::max(1 / timeAttack, 1.0f) : 1.0f;
}

void Unit_Attack::Awake() {
    Ally_Attack::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Unit_Attack::Start() {
    Ally_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<Unit_Attack> self(this);
        a->AddEvent([self](TrackEntry&, const SkeletonEvent& ev) {
            if (Unit_Attack* u = self.Get())
                u->OnEvent(ev.name);
        });
    }
}

void Unit_Attack::ResetTarget() {
    Ally_Attack::ResetTarget();
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

const std::string* Unit_Attack::AttackState() {
    if (stateAttacks.empty())
        return nullptr;
    // The upper bound is left out, so three names give index 0 to 2.
    return &stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Unit_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    const std::string* state = AttackState();
    if (BaseAnimate* a = animate.Get())
        if (state && !state->empty())
            a->ForceAnimation(*state, 1, AttackSpeed(timeAttack()));
}

void Unit_Attack::OnEvent(std::string_view event) {
    if (event != eventAttack)
        return;
    // Read at the event, not kept from Attack: a target changed in mid-swing takes the blow, and
    // one let go takes none.
    GameObject* t = target();
    if (!t)
        return;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    // Runs even when the target has no IDamageable, so effect and sound do not depend on damage.
    OnHit(t);
    PlayHitSound();
}

int Unit_Attack::CosmeticIndex(int count) {
    return Random::Cosmetic().Range(0, count);
}

void Unit_Attack::PlaySoundKey(std::string_view key) {
    BattleServices().PlaySound(key);
}

} // namespace lw
