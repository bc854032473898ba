/*
 * Plays attack clips and deals damage only when those clips raise events. Attack and
 * DiscoveredTarget start a clip on track 1; OnEvent then tells from the clip's name whether the
 * blow is normal, heavy or none. The heavy opening holds back the base DiscoveredTarget in the
 * `m_opening` coroutine until its clip has run, and ResetTarget cancels that wait.
 */
#include "allies/heroes/stickmen/Stickmen_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "data/StickmenDatabase.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

// OnEvent draws its index with a literal 5, which must match the size of this table.
const std::array<const char*, 5> kStickmenAttackSounds = {"stickmen_attack0", "stickmen_attack1", "stickmen_attack2",
                                                          "stickmen_attack3", "stickmen_attack4"};

} // namespace

void Stickmen_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
}

void Stickmen_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Stickmen_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent&) {
            if (Stickmen_Attack* s = self.Get())
                s->OnEvent(e.animationName());
        });
    }
}

void Stickmen_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    // A stopped opening can no longer reach either of its endings, so the attack is ended here in
    // its place.
    if (IsRunning(m_opening)) {
        StopCoroutine(m_opening);
        EndAttack();
    }
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

float Stickmen_Attack::AttackSpeed() const {
    float period = timeAttack();
    // Clips are sped up for short periods but never slowed: 0.5 s gives speed 2, while 2 s would
    // give 0.5 and is raised to 1. A period of 0 or less also gives 1.
    return period > 0 ? std::max(1.0f, 1.0f / period) : 1.0f;
}

void Stickmen_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    if (stateAttacks.empty())
        return;
    const std::string& state = stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
    if (CharacterAnimate* a = animate.Get())
        a->ForceAnimation(state, 1, AttackSpeed());
}

void Stickmen_Attack::DiscoveredTarget(GameObject* t) {
    const Hero_Data* d = hero_Data.Get();
    const StickmenData* stats = d ? d->current<StickmenData>() : nullptr;
    CharacterAnimate* a = animate.Get();
    // The roll stands last, so it is made only when the heavy strike could really be played;
    // otherwise the base approach starts at once.
    if (!t || !stats || !a || stateAttackIntrinsic2.empty() || !RollIntrinsic(2, float(stats->percentageIntrinsic2))) {
        Hero_Attack::DiscoveredTarget(t);
        return;
    }
    if (Body* b = body.Get())
        b->RotateTo(t->transform().position());
    TrackEntry* entry = a->ForceAnimation(stateAttackIntrinsic2, 1, AttackSpeed());
    // The clip's duration does not include the playback speed: 1.2 s played at speed 2 is over
    // after 0.6 s.
    const float wait = entry ? entry->animationDuration() / AttackSpeed() : 0.0f;
    if (IsRunning(m_opening))
        StopCoroutine(m_opening);
    m_opening = StartCoroutine(IEOpening(ObjectHandle(t), wait));
}

Routine Stickmen_Attack::IEOpening(ObjectHandle t, float wait) {
    co_await WaitForSeconds{wait};
    GameObject* o = t.Get();
    // The target is compared again after the wait, since it may have been replaced, destroyed or
    // deactivated meanwhile.
    if (o && o == target() && o->activeInHierarchy())
        Hero_Attack::DiscoveredTarget(o);
    else
        EndAttack();
}

void Stickmen_Attack::OnEvent(std::string_view animation) {
    GameObject* t = target();
    if (!t)
        return;
    Damager hit = damager();
    if (!stateAttackIntrinsic2.empty() && animation == stateAttackIntrinsic2) {
        const Hero_Data* d = hero_Data.Get();
        const StickmenData* stats = d ? d->current<StickmenData>() : nullptr;
        // Scales the local hit record only; without stats the factor is 1 and the blow equals a
        // normal one.
        hit.damage *= stats ? stats->xDamageIntrinsic2 : 1.0f;
    } else if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end()) {
        return;
    }
    if (IDamageable* victim = t->GetComponent<IDamageable>())
        victim->TakeDamage(this, hit);
    // Reached for either kind of blow, even when the target has no IDamageable to take it.
    BattleServices().PlaySound(kStickmenAttackSounds[size_t(Random::Cosmetic().Range(0, 5))]);
}

} // namespace lw
