/*
 * Chooses an attack animation by distance and by chance, then resolves the hit when that animation
 * raises its event. DiscoveredTarget may arm an execution strike and first walk the hero beside
 * the target, with IEBeside waiting for the arrival before the normal approach resumes. Attack
 * consumes the armed flag when it picks a close-range clip, and OnEvent uses the clip's name to
 * choose between silk, a strike and an execution. The target is read again at the event, so it may
 * differ from the one Attack was given.
 */
#include "allies/heroes/spiderman/Spiderman_Attack.h"

#include "allies/Ally_Motor.h"
#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/spiderman/Spiderman_Evolution.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IEnemyExecution.h"
#include "battle/core/IEnemyWaiting.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "data/SpidermanDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/SpiderSilk.h"
#include "towers/projectiles/SpiderSilkRope.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 4> kSpidermanAttackSounds = {"spiderman_attack1", "spiderman_attack2",
                                                           "spiderman_attack3", "spiderman_attack4"};

// Null means no hero data or no Spiderman record; callers then skip their intrinsic rolls and fall
// through to ordinary attacks.
const SpidermanData* SpidermanStats(const Handle<Hero_Data>& data) {
    const Hero_Data* d = data.Get();
    return d ? d->current<SpidermanData>() : nullptr;
}

} // namespace

void Spiderman_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    evolution = Handle<Spiderman_Evolution>(gameObject()->GetComponent<Spiderman_Evolution>());
}

void Spiderman_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Spiderman_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Spiderman_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Spiderman_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    // A stopped routine never reaches its own EndAttack, so the attack is closed here in its
    // place.
    if (IsRunning(m_beside)) {
        StopCoroutine(m_beside);
        EndAttack();
    }
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Spiderman_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const SpidermanData* stats = SpidermanStats(hero_Data);
    if (stats && RollIntrinsic(1, float(stats->percentageIntrinsic1))) {
        if (Spiderman_Evolution* e = evolution.Get())
            e->Action(stats->timeEvolutionIntrinsic1);
        // Leaving before any clip is forced is what makes this attack harmless, since damage comes
        // only from clip events. The roll is spent even when the evolution component is missing.
        return;
    }
    // A null target counts as distance 0 and selects a close-range clip, though OnEvent deals
    // nothing without a target.
    const float d = t ? Vector3::Distance(transform().position(), t->transform().position()) : 0.0f;
    const std::string* state = nullptr;
    // The flag is cleared only when the strike is actually chosen. An attack made from 1.2 or
    // farther leaves it armed for a later close one, until the next discovery rolls it anew.
    if (d < kMelee && attackIntrinsic3) {
        attackIntrinsic3 = false;
        state = &stateIntrinsic3;
    } else if (d < kMelee) {
        state = &stateAttackMelee;
    } else if (!stateAttacks.empty()) {
        state = &stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
    }
    const float period = timeAttack();
    // Shortens clips to fit fast attacks without stretching them for slow ones: a period of 0.25
    // gives speed 4, a period of 3 stays at 1.
    const float speed = period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
    if (CharacterAnimate* a = animate.Get())
        if (state && !state->empty())
            a->ForceAnimation(*state, 1, speed);
}

void Spiderman_Attack::DiscoveredTarget(GameObject* t) {
    const SpidermanData* stats = SpidermanStats(hero_Data);
    // Assigned on every discovery, so a strike left armed against an earlier target does not carry
    // over unless the new roll succeeds. A null target can never arm it, which is why t is used
    // unchecked further down.
    attackIntrinsic3 = t && stats && RollIntrinsic(3, float(stats->percentageIntrinsic3));
    Ally_Motor* motor = ally_Motor.Get();
    // Without a motor the hero cannot be moved beside the target, so the usual approach is used;
    // an armed flag stays set for Attack.
    if (!attackIntrinsic3 || !motor) {
        Hero_Attack::DiscoveredTarget(t);
        return;
    }
    if (IEnemyWaiting* waiting = t->GetComponent<IEnemyWaiting>())
        waiting->AddTarget(gameObject());
    const Vector3 here = transform().position();
    const Vector3 there = t->transform().position();
    // Picks the side the hero is already on: with the target at x = 5, a hero at x = 2 goes to 4
    // and one at x = 7 goes to 6. An equal x counts as the right side.
    const Vector3 beside{there.x > here.x ? there.x - 1 : there.x + 1, there.y - 0.01f, here.z};
    // Cleared before the routine and the move begin, so an arrival reported straight away is not
    // overwritten.
    m_besideDone = false;
    if (IsRunning(m_beside))
        StopCoroutine(m_beside);
    m_beside = StartCoroutine(IEBeside(ObjectHandle(t)));
    Handle<Spiderman_Attack> self(this);
    // The callback ignores its argument, so however the move is reported finished, the wait ends
    // and IEBeside judges the target itself.
    motor->SetPoint(
        beside,
        [self](bool) {
            if (Spiderman_Attack* s = self.Get())
                s->m_besideDone = true;
        },
        1);
}

Routine Spiderman_Attack::IEBeside(ObjectHandle t) {
    // Wakes on arrival or as soon as the current target is no longer this one, so a lost target
    // does not leave the hero waiting for the walk to end.
    co_await WaitUntil([this, t] { return m_besideDone || target() != t.Get(); });
    GameObject* o = t.Get();
    // The base version is called on purpose: this class's own override would roll the execution
    // again and could start another walk.
    if (o && o == target() && o->activeInHierarchy())
        Hero_Attack::DiscoveredTarget(o);
    else
        EndAttack();
}

void Spiderman_Attack::FireSilk(GameObject* t) {
    const GameObject* from = posAttack.Get();
    const Vector3 at = (from ? from : gameObject())->transform().position();
    const SpidermanData* stats = SpidermanStats(hero_Data);
    // One roll decides the projectile. The rope gets a hold time and no stun data, while plain
    // silk carries the stun chance result with it, because the hit lands later than this call.
    if (stats && RollIntrinsic(2, float(stats->percentageIntrinsic2))) {
        GameObject* shot = ProjectileSources::Spawn(weaponRopeSource, at);
        if (SpiderSilkRope* rope = shot ? shot->GetComponent<SpiderSilkRope>() : nullptr) {
            rope->taker(this);
            rope->damager = damager();
            rope->timeRope = stats->timeRopeIntrinsic2;
            rope->Fire(t);
        }
    } else {
        GameObject* shot = ProjectileSources::Spawn(weaponSource, at);
        if (SpiderSilk* silk = shot ? shot->GetComponent<SpiderSilk>() : nullptr) {
            silk->taker(this);
            silk->damager = damager();
            silk->stunData = {hasStunAbility(), timeStunAbility()};
            silk->Fire(t);
        }
    }
    BattleServices().PlaySound(kSpidermanAttackSounds[size_t(Random::Cosmetic().Range(0, 4))]);
}

// The hit is taken by value so the execution can pass its multiplied record through the same path
// as the melee strike.
void Spiderman_Attack::Strike(GameObject* t, Damager hit) {
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, hit);
    if (hasStunAbility())
        if (IStun* stun = t->GetComponent<IStun>())
            stun->Stun(timeStunAbility());
}

// Compares full health, not what remains, so wounding an enemy does not make it eligible. With a
// base hit of 30 the threshold is 300: a maxHp of 299 passes, 300 does not.
bool Spiderman_Attack::Execute(GameObject* t, float damage) {
    const Base_Healthy* health = t->GetComponent<Base_Healthy>();
    if (!health || health->maxHp() >= damage)
        return false;
    IEnemyExecution* execution = t->GetComponent<IEnemyExecution>();
    return execution && execution->Execute();
}

void Spiderman_Attack::OnEvent(std::string_view animation, std::string_view event) {
    GameObject* t = target();
    if (event != eventAttack || !t)
        return;
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) != stateAttacks.end()) {
        FireSilk(t);
    } else if (!stateAttackMelee.empty() && animation == stateAttackMelee) {
        Strike(t, damager());
        BattleServices().PlaySound(kSpidermanAttackSounds[size_t(Random::Cosmetic().Range(0, 3))]);
    } else if (!stateIntrinsic3.empty() && animation == stateIntrinsic3) {
        Damager hit = damager();
        hit.damage *= kExecution;
        // Execute is tried first, and the strike is the fallback, so a removed target is not hit
        // as well.
        if (!Execute(t, hit.damage))
            Strike(t, hit);
    }
}

} // namespace lw
