/*
 * Turns target discovery and attack orders into animations on track 1, and lands the hits only
 * when those animations raise their event. DiscoveredTarget starts a routine that may play two
 * opening animations before handing over to the ally's own approach, which leads to Attack. The
 * callback registered in Start passes each event to OnEvent, and the animation's name there
 * decides between a single blow, an area slash and a throw. Chances and multipliers are read from
 * the hero's current data at the moment of use.
 */
#include "allies/heroes/kamui/Kamui_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "allies/heroes/kamui/Clove.h"
#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "data/KamuiDatabase.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 3> kKamuiAttackSounds = {"kamui_attack1", "kamui_attack2", "kamui_attack3"};

// Gives null when the hero data is gone or holds no Kamui record, so the rolls fail and the slash
// multiplier falls back to 1.
const KamuiData* KamuiStats(const Handle<Hero_Data>& data) {
    const Hero_Data* d = data.Get();
    return d ? d->current<KamuiData>() : nullptr;
}

} // namespace

void Kamui_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    m_colliders.reserve(32);
    m_stunned.reserve(32);
}

void Kamui_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        // The callback holds a handle instead of a bare this, so an event arriving after the
        // component is gone resolves to null and is dropped.
        Handle<Kamui_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Kamui_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

bool Kamui_Attack::RollIntrinsic1() const {
    const KamuiData* kamui = KamuiStats(hero_Data);
    return kamui && RollIntrinsic(1, kamui->percentageIntrinsic1);
}

bool Kamui_Attack::RollIntrinsic3() const {
    const KamuiData* kamui = KamuiStats(hero_Data);
    return kamui && RollIntrinsic(3, float(kamui->percentageIntrinsic3));
}

float Kamui_Attack::xDamageIntrinsic1() const {
    const KamuiData* kamui = KamuiStats(hero_Data);
    return kamui ? kamui->xDamageIntrinsic1 : 1.0f;
}

void Kamui_Attack::DiscoveredTarget(GameObject* t) {
    StartCoroutine(IEDiscoveredTarget(ObjectHandle(t)));
}

// Returns how long the caller should wait. An empty state name, a missing animator or a refused
// animation gives 0, so an opening move without art does not hold up the routine. The target must
// be non-null, since its position is read to turn the body.
float Kamui_Attack::PlayOnce(const std::string& state, GameObject* t) {
    if (state.empty())
        return 0;
    if (Body* b = body.Get())
        b->RotateTo(t->transform().position());
    const float speed = attackAnimationSpeed();
    CharacterAnimate* a = animate.Get();
    TrackEntry* e = a ? a->ForceAnimation(state, 1, speed) : nullptr;
    return e ? e->animationDuration() : 0;
}

// Takes a handle because the target can vanish during the waits, so it is resolved again after
// each one.
Routine Kamui_Attack::IEDiscoveredTarget(ObjectHandle target) {
    // The order matters: intrinsic 3 is tried first and intrinsic 1 after it, with independent
    // rolls, so one discovery can play both, one or neither.
    for (int intrinsic : {3, 1}) {
        GameObject* t = target.Get();
        if (!t) {
            EndAttack();
            co_return;
        }
        const bool rolled = intrinsic == 3 ? RollIntrinsic3() : RollIntrinsic1();
        if (!rolled)
            continue;
        const float length = PlayOnce(intrinsic == 3 ? stateAttackIntrinsic3 : stateAttackIntrinsic1, t);
        co_await WaitForSeconds{length};
    }
    // Last check before the approach. Besides being gone, a target that was merely deactivated
    // during the waits also ends the attack here.
    GameObject* t = target.Get();
    if (!t || !t->activeInHierarchy()) {
        EndAttack();
        co_return;
    }
    Ally_Attack::DiscoveredTarget(t);
}

void Kamui_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

void Kamui_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    if (stateAttacks.empty())
        return;
    // The integer range excludes its upper bound: with 3 states the index is 0, 1 or 2. The empty
    // list was ruled out above.
    PlayOnce(stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))], t);
}

void Kamui_Attack::Blow(GameObject* victim) {
    if (IDamageable* d = victim->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    if (hasStunAbility())
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(timeStunAbility());
}

// Without an area object carrying a collider the slash hits nothing, and the event still plays its
// sound.
void Kamui_Attack::Slash() {
    const GameObject* areaObject = area.Get();
    const Collider2D* reach = areaObject ? areaObject->GetComponent<Collider2D>() : nullptr;
    if (!reach)
        return;
    // One record for the whole slash: one crit roll for every victim.
    Damager hit = damager();
    hit.damage *= xDamageIntrinsic1();
    // Both lists are members reused between slashes to keep their capacity, so they must be
    // emptied before each one.
    m_colliders.clear();
    m_stunned.clear();
    Physics2D::OverlapCollider(*reach, LayerOpponent(), m_colliders);
    for (Collider2D* c : m_colliders) {
        GameObject* o = c->gameObject();
        if (!o || o == gameObject())
            continue;
        if (IDamageable* d = o->GetComponent<IDamageable>())
            d->TakeDamage(this, hit);
        // An object with two colliders in the area takes damage twice but reaches the stun roll
        // once, because it is remembered here after its first collider.
        if (std::find(m_stunned.begin(), m_stunned.end(), o) != m_stunned.end())
            continue;
        m_stunned.push_back(o);
        if (hasStunAbility())
            if (IStun* stun = o->GetComponent<IStun>())
                stun->Stun(timeStunAbility());
    }
}

void Kamui_Attack::ThrowCloves() {
    const GameObject* from = posAttackClove.Get();
    const Vector3 start = from ? from->transform().position() : transform().position();
    const Vector3 here = transform().position();
    for (int i = 0; i < kCloves; ++i) {
        const float u = Random::Game().Range(-1.0f, 1.0f);
        const float w = Random::Game().Range(-1.0f, 1.0f);
        // The scatter is centred on Kamui himself, not on the spawn point. For example, from (2,
        // 3) with u = 0.5 and w = -1 the clove flies to (2.5, 2.3) with depth 2.3.
        const Vector3 to{here.x + u, here.y + 0.7f * w, here.y + 0.7f * w};
        GameObject* o = ProjectileSources::Spawn(cloveSource, start);
        if (Clove* clove = o ? o->GetComponent<Clove>() : nullptr)
            clove->Fire(to);
    }
}

// The slash and the throw need no current target, so they are handled before the target is looked
// up. The empty-name checks keep an unset state from matching an event with an empty animation
// name.
void Kamui_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack)
        return;
    if (!stateAttackIntrinsic1.empty() && animation == stateAttackIntrinsic1) {
        Slash();
        BattleServices().PlaySound(kKamuiAttackSounds[size_t(Random::Cosmetic().Range(0, 3))]);
        return;
    }
    if (!stateAttackIntrinsic3.empty() && animation == stateAttackIntrinsic3) {
        ThrowCloves();
        return;
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    GameObject* t = target();
    if (!t)
        return;
    Blow(t);
    BattleServices().PlaySound(kKamuiAttackSounds[size_t(Random::Cosmetic().Range(0, 3))]);
}

} // namespace lw
