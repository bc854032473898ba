/*
 * Runs Dylan's attacks as a choice followed by an animation event: ChooseAttack names a state,
 * Attack forces it, and OnEvent acts by the name of the animation that raised the event. Two
 * pieces of state outlive a single attack. The intrinsic2Ready flag widens the range and is
 * cleared by the charged shot, then set again by the countdown in Update. The soldier count rises
 * in Summon and falls through each soldier's callback, and it limits both the choice and the
 * summon.
 */
#include "allies/heroes/dylan/Dylan_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/dylan/Dylan_Intrinsic1_FindTarget.h"
#include "allies/units/SkeletonSoldier.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "data/DylanDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lw {
namespace {

const std::array<const char*, 3> kDylanSwordSounds = {"sword1", "sword2", "sword3"};
const std::string kDylanNoAttack;

// Null without hero data or Dylan's stats, so callers must check before reading a field.
const DylanData* DylanStats(const Handle<Hero_Data>& data) {
    const Hero_Data* d = data.Get();
    return d ? d->current<DylanData>() : nullptr;
}

} // namespace

void Dylan_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    intrinsic1_FindTarget =
        Handle<Dylan_Intrinsic1_FindTarget>(gameObject()->GetComponent<Dylan_Intrinsic1_FindTarget>());
    m_targets.reserve(16);
}

void Dylan_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Dylan_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Dylan_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Dylan_Attack::Update() {
    Hero_Attack::Update();
    // Zero or less means no reload is pending; this keeps ActiveIntrinsic2 to one call per
    // countdown.
    if (m_reloadLeft <= 0)
        return;
    m_reloadLeft -= Time::deltaTime();
    if (m_reloadLeft <= 0)
        ActiveIntrinsic2();
}

float Dylan_Attack::range() const {
    float r = Hero_Attack::range();
    const Hero_Data* d = hero_Data.Get();
    // A base range of 1.5 reads as 3 while loaded and drops back as soon as LoadIntrinsic2 clears
    // the flag.
    if (intrinsic2Ready && d && d->IsUnlockedIntrinsic(2))
        return r * 2;
    return r;
}

void Dylan_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

const std::string& Dylan_Attack::ChooseAttack() const {
    const DylanData* dylan = DylanStats(hero_Data);
    const Hero_Data* d = hero_Data.Get();
    // The order sets the priority: a successful roll here wins over a loaded shot, which then
    // stays loaded for a later attack. Choosing changes no charge or count.
    if (dylan && RollIntrinsic(1, dylan->percentageIntrinsic1))
        return stateIntrinsic1;
    if (intrinsic2Ready && d && d->IsUnlockedIntrinsic(2))
        return stateIntrinsic2;
    // The roll comes before the limit check, so it is made even when no more soldiers are allowed.
    if (dylan && RollIntrinsic(3, dylan->percentageIntrinsic3) &&
        skeletonSoldierCountCurrent < dylan->countSpawnMaxIntrinsic3)
        return stateIntrinsic3;
    if (stateAttacks.empty())
        return kDylanNoAttack;
    return stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Dylan_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const std::string& state = ChooseAttack();
    const float speed = attackAnimationSpeed();
    if (CharacterAnimate* a = animate.Get())
        if (!state.empty())
            a->ForceAnimation(state, 1, speed);
}

void Dylan_Attack::LoadIntrinsic2() {
    intrinsic2Ready = false;
    const DylanData* dylan = DylanStats(hero_Data);
    m_reloadLeft = dylan ? dylan->timeIntrinsic2 : 0;
    // A zero or missing reload time must reload at once: Update skips a count of zero and would
    // leave the shot unloaded for good.
    if (m_reloadLeft <= 0)
        ActiveIntrinsic2();
}

void Dylan_Attack::ActiveIntrinsic2() {
    m_reloadLeft = 0;
    intrinsic2Ready = true;
}

void Dylan_Attack::Blow(GameObject* victim, float multiply) {
    if (IDamageable* d = victim->GetComponent<IDamageable>()) {
        Damager hit = damager();
        // Scales this victim's own copy of the record, so a damage of 20 with a multiplier of 1.5
        // hits for 30 and the next blow starts from 20 again.
        hit.damage *= multiply;
        d->TakeDamage(this, hit);
    }
    if (hasStunAbility())
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(timeStunAbility());
}

void Dylan_Attack::Summon() {
    const DylanData* dylan = DylanStats(hero_Data);
    if (!dylan || childSource.empty())
        return;
    const int n = dylan->countSpawnIntrinsic3;
    const Vector3 here = transform().position();
    // The limit is tested before each soldier: with 2 alive, a limit of 4 and n = 3, two are
    // raised, at 0 and 120 degrees, and the third place stays empty.
    for (int i = 0; i < n && skeletonSoldierCountCurrent < dylan->countSpawnMaxIntrinsic3; ++i) {
        // Whole degrees, as the soldiers' places were always laid out.
        const float a = float(i * 360 / n) * float(M_PI) / 180.0f;
        // The sine goes into both y and z, keeping a soldier's depth in step with its height.
        const Vector3 at = here + Vector3{std::cos(a), std::sin(a), std::sin(a)} * kSpawnRadius;
        GameObject* o = ProjectileSources::Spawn(childSource, at);
        SkeletonSoldier* soldier = o ? o->GetComponent<SkeletonSoldier>() : nullptr;
        if (!soldier)
            continue;
        Handle<Dylan_Attack> self(this);
        // The handle lets a soldier outlive Dylan: its callback then finds null and touches no
        // count. It is set before Apear, so the soldier is never in play without it.
        soldier->onDestroy = [self] {
            if (Dylan_Attack* s = self.Get())
                --s->skeletonSoldierCountCurrent;
        };
        soldier->Apear();
        ++skeletonSoldierCountCurrent;
    }
}

void Dylan_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (!eventSpawn.empty() && event == eventSpawn && !stateIntrinsic3.empty() && animation == stateIntrinsic3) {
        Summon();
        return;
    }
    if (event != eventAttack)
        return;
    if (!stateIntrinsic1.empty() && animation == stateIntrinsic1) {
        Dylan_Intrinsic1_FindTarget* finder = intrinsic1_FindTarget.Get();
        const DylanData* dylan = DylanStats(hero_Data);
        if (!finder || !dylan)
            return;
        // Searches afresh at the event, so the area blow needs no current target and hits whoever
        // is near at that moment.
        finder->FindTargets(m_targets);
        for (GameObject* t : m_targets)
            Blow(t, dylan->xDamageIntrinsic1);
        return;
    }
    if (!stateIntrinsic2.empty() && animation == stateIntrinsic2) {
        // The charge is spent only when the blow has a target; if the target was lost during the
        // animation, the shot stays loaded.
        if (GameObject* t = target()) {
            Blow(t, 1);
            BattleServices().PlaySound("shoot");
            LoadIntrinsic2();
        }
        return;
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    GameObject* t = target();
    if (!t)
        return;
    Blow(t, 1);
    BattleServices().PlaySound(kDylanSwordSounds[size_t(Random::Cosmetic().Range(0, 3))]);
}

} // namespace lw
