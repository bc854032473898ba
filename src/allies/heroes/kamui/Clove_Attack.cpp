/*
 * Ties a single blow to the attack clip's callbacks. Attack starts a clip, OnEvent deals the
 * damage and sets m_blown, and OnComplete reads that flag to decide whether the finished clip
 * should remove the object. Init clears the flag for the next use.
 */
#include "allies/heroes/kamui/Clove_Attack.h"

#include "battle/core/IDamageable.h"
#include "battle/core/ObjectInit.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Clove_Attack::Awake() {
    Ally_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    m_init = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
}

void Clove_Attack::Start() {
    Ally_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        Handle<Clove_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Clove_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
        a->AddComplete([self](TrackEntry& e) {
            if (Clove_Attack* s = self.Get())
                s->OnComplete(e.animationName());
        });
    }
}

void Clove_Attack::Init() {
    m_blown = false;
    Ally_Attack::Init();
}

void Clove_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    // With no clips there is nothing to draw from, and no clip event follows to deal the blow.
    if (stateAttacks.empty())
        return;
    const float speed = attackAnimationSpeed();
    if (CharacterAnimate* a = animate.Get())
        a->ForceAnimation(stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))], 1, speed);
}

void Clove_Attack::OnEvent(std::string_view animation, std::string_view event) {
    if (event != eventAttack || std::find(stateAttacks.begin(), stateAttacks.end(), animation) == stateAttacks.end())
        return;
    GameObject* t = target();
    if (!t || m_blown)
        return;
    // Set before the damage and the effects, so a further event finds the blow already spent. It
    // counts even if the target has no IDamageable.
    m_blown = true;
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, Ally_Attack::damager());
    const GameObject* at = posExplosive.Get();
    ProjectileSources::Spawn(explosiveSource, at ? at->transform().position() : transform().position());
    BattleServices().PlaySound("explosive");
}

void Clove_Attack::OnComplete(std::string_view animation) {
    // An attack clip that ends without a blow, for instance because the target was gone at its
    // event, leaves the clove in place to attack again.
    const bool blowClip =
        m_blown && std::find(stateAttacks.begin(), stateAttacks.end(), animation) != stateAttacks.end();
    // The test for an empty name keeps an unset eventAttack from matching a clip with an empty
    // name.
    if (!blowClip && (eventAttack.empty() || animation != eventAttack))
        return;
    if (ObjectInit* init = m_init.Get())
        init->DestroyObject();
}

} // namespace lw
