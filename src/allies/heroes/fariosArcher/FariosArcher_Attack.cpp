/*
 * Splits an attack into a clip started now and a hit dealt later, when that clip raises its event.
 * Attack picks the clip by distance; the subscription made in Start brings the event to OnEvent,
 * which tells strike from burst by the name of the clip that raised it. The target is read again
 * at that moment, so it can differ from the one the clip was started for. IEBurst then runs on
 * over several frames and looks up the target and the hero data afresh for each arrow.
 */
#include "allies/heroes/fariosArcher/FariosArcher_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/IBleed.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "data/FariosArcherDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/Arrow.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 3> kFariosSwordSounds = {"sword1", "sword2", "sword3"};

} // namespace

void FariosArcher_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void FariosArcher_Attack::Start() {
    Hero_Attack::Start();
    if (BaseAnimate* a = animate.Get()) {
        Handle<FariosArcher_Attack> self(this);
        // The callback holds a handle, not this, so an event that comes after the component is
        // gone finds nothing and is dropped.
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (FariosArcher_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void FariosArcher_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void FariosArcher_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    if (!t)
        return;
    // A target at exactly kMeleeDistance counts as far, since the comparison is strict.
    bool near = Vector3::Distance(transform().position(), t->transform().position()) < kMeleeDistance;
    const std::string& state = near ? stateNearAttack : stateFarAttack;
    float period = timeAttack();
    // The clip is sped up but never slowed: a period of 0.5 s gives speed 2, while 2 s would give
    // 0.5 and is raised to 1. A period of zero or less also gives 1, which avoids the division.
    float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (BaseAnimate* a = animate.Get())
        if (!state.empty())
            a->ForceAnimation(state, 1, speed);
}

void FariosArcher_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack)
        return;
    GameObject* t = target();
    if (!t)
        return;
    // The test for an empty name keeps an unset state from matching a clip with an empty name.
    if (!stateNearAttack.empty() && animation == stateNearAttack) {
        Damager hit = damager();
        hit.damage *= kMeleeFactor;
        if (IDamageable* d = t->GetComponent<IDamageable>())
            d->TakeDamage(this, hit);
        if (hasStunAbility())
            if (IStun* stun = t->GetComponent<IStun>())
                stun->Stun(timeStunAbility());
        BattleServices().PlaySound(kFariosSwordSounds[size_t(Random::Cosmetic().Range(0, 3))]);
        return;
    }
    if (!stateFarAttack.empty() && animation == stateFarAttack)
        StartCoroutine(IEBurst(ObjectHandle(t)));
}

// Called back by an arrow that won roll 3. The bleed values are read at the hit, not at the shot;
// without hero data or an IBleed on the victim nothing happens.
void FariosArcher_Attack::BleedVictim(GameObject* victim) {
    const Hero_Data* d = hero_Data.Get();
    const FariosArcherData* farios = d ? d->current<FariosArcherData>() : nullptr;
    if (IBleed* bleed = victim && farios ? victim->GetComponent<IBleed>() : nullptr)
        bleed->Bleed("fariosArcher", farios->damageIntrinsic3, farios->timeIntrinsic3);
}

Routine FariosArcher_Attack::IEBurst(ObjectHandle target) {
    const Hero_Data* d = hero_Data.Get();
    const FariosArcherData* farios = d ? d->current<FariosArcherData>() : nullptr;
    // Rolled before the loop, so the count holds for the whole burst: with 3 arrows they leave at
    // about 0, 0.1 and 0.2 s.
    int count = farios && RollIntrinsic(1, farios->percentageIntrinsic1) ? farios->countArrowIntrinsic1 : 1;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            co_await WaitForSeconds{kBurstInterval};
        // Resolved again after each wait; once the target's handle gives nothing, the remaining
        // arrows are dropped.
        GameObject* victim = target.Get();
        if (!victim)
            co_return;
        const GameObject* from = posAttack.Get();
        GameObject* o =
            ProjectileSources::Spawn(arrowSource, from ? from->transform().position() : transform().position());
        Arrow* arrow = o ? o->GetComponent<Arrow>() : nullptr;
        if (!arrow) {
            if (o)
                o->SetActive(false);
            co_return;
        }
        arrow->taker(this);
        Damager hit = damager();
        // Fetched again because the wait above may have outlasted the data read at the start of
        // the burst.
        farios = hero_Data.Get() ? hero_Data.Get()->current<FariosArcherData>() : nullptr;
        if (farios && RollIntrinsic(2, farios->percentageIntrinsic2)) {
            hit.damage *= farios->xDamageIntrinsic2;
            hit.action = DamageAction::headshot;
        }
        arrow->damager = hit;
        arrow->stunData = {hasStunAbility(), timeStunAbility()};
        // The empty callback is assigned on a failed roll too, so an arrow object used before
        // cannot keep an earlier bleed.
        arrow->onDamaged = farios && RollIntrinsic(3, farios->percentageIntrinsic3)
                               ? Damager::Callback::Bind<&FariosArcher_Attack::BleedVictim>(this)
                               : Damager::Callback{};
        arrow->Fire(victim);
    }
}

} // namespace lw
