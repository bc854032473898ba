/*
 * Chooses an attack animation first and deals its effect later, when that animation raises its
 * event. Attack forces the state picked by ChooseAttack; OnEvent then uses the animation's name to
 * select the whirl, the slash or a plain blow, so no separate field remembers the choice. Whirl
 * and the plain blow share Blow for damage and stun, while ThrowSlash hands its damage to a
 * projectile.
 */
#include "allies/heroes/andor/Andor_Attack.h"

#include "allies/heroes/Hero_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "data/AndorDatabase.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/Slash.h"

#include <algorithm>
#include <array>

namespace lw {
namespace {

const std::array<const char*, 3> kAttackSounds = {"andor_attack1", "andor_attack2", "andor_attack3"};
// Gives ChooseAttack something to return by reference when there is no normal attack; a local
// string would be destroyed before the caller reads it.
const std::string kNone;

} // namespace

void Andor_Attack::Awake() {
    Hero_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    m_colliders.reserve(32);
    m_hit.reserve(32);
}

void Andor_Attack::Start() {
    Hero_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Andor_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Andor_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Andor_Attack::ResetTarget() {
    Hero_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

const std::string& Andor_Attack::ChooseAttack() const {
    const Hero_Data* d = hero_Data.Get();
    const AndorData* andor = d ? d->current<AndorData>() : nullptr;
    // The second roll happens only after the first fails, so the order shapes the odds. With both
    // able to roll at 20% and 50%, the whirl gets 20% of attacks, the slash 80% x 50% = 40%, and
    // the normal states the other 40%.
    if (andor && RollIntrinsic(2, andor->percentageIntrinsic2))
        return stateAttackIntrinsic2;
    if (andor && RollIntrinsic(3, andor->percentageIntrinsic3))
        return stateAttackIntrinsic3;
    if (stateAttacks.empty())
        return kNone;
    return stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
}

void Andor_Attack::Attack(GameObject* t) {
    Hero_Attack::Attack(t);
    const std::string& state = ChooseAttack();
    ForceAttack(animate.Get(), state);
}

void Andor_Attack::Blow(GameObject* victim) {
    if (IDamageable* d = victim->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
    // Stun does not depend on the damage step: a victim without IDamageable can still be stunned.
    if (hasStunAbility())
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(timeStunAbility());
}

// Gathers the victims first and strikes them in a second pass, so whatever a blow changes cannot
// disturb the search. An object with several colliders enters m_hit once and takes one blow.
void Andor_Attack::Whirl() {
    Vector3 here = transform().position();
    float reach = 2 * range();
    m_colliders.clear();
    m_hit.clear();
    Physics2D::OverlapCircleAll(here.XY(), reach, LayerOpponent(), m_colliders);
    for (Collider2D* c : m_colliders) {
        GameObject* o = c->gameObject();
        if (!o || o == gameObject() || std::find(m_hit.begin(), m_hit.end(), o) != m_hit.end())
            continue;
        // The overlap finds colliders that merely touch the circle; this test asks for the
        // object's own position inside it. With range 1.5 the reach is 3: an object at 3.2 whose
        // collider extends 0.5 towards Andor is found but dropped, as is one at exactly 3.
        if (!(Vector3::Distance(o->transform().position(), here) < reach))
            continue;
        m_hit.push_back(o);
    }
    for (GameObject* o : m_hit)
        Blow(o);
}

void Andor_Attack::ThrowSlash() {
    GameObject* from = posIntrinsic3.Get();
    const Vector3 at = (from ? from : gameObject())->transform().position();
    GameObject* shot = ProjectileSources::Spawn(slashSource, at);
    Slash* slash = shot ? shot->GetComponent<Slash>() : nullptr;
    if (!slash)
        return;
    slash->damager = damager();
    slash->Fire(target());
}

void Andor_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack)
        return;
    if (!stateAttackIntrinsic2.empty() && animation == stateAttackIntrinsic2) {
        Whirl();
        return;
    }
    if (!stateAttackIntrinsic3.empty() && animation == stateAttackIntrinsic3) {
        ThrowSlash();
        return;
    }
    if (std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    // The target is read at the event, not when the swing began, so a change in between redirects
    // the blow, and a lost target means neither blow nor sound.
    GameObject* t = target();
    if (!t)
        return;
    Blow(t);
    BattleServices().PlaySound(kAttackSounds[size_t(Random::Cosmetic().Range(0, 3))]);
}

} // namespace lw
