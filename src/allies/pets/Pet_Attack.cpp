/*
 * Joins the ally attack to the pet's skeleton. Attack only starts an animation; the damage comes
 * later, when the skeleton's event passes through the listener added in Start to OnEvent, which
 * decides whether it counts and calls the virtual Hit. Kinds change the blow by overriding Hit and
 * build it from DirectHit, SpawnShot or ShootBullet.
 */
#include "allies/pets/Pet_Attack.h"

#include "allies/pets/Pet_Data.h"
#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/CharacterAnimate.h"
#include "towers/projectiles/Bullet.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

void Pet_Attack::Awake() {
    Ally_Attack::Awake();
    animate = Handle<CharacterAnimate>(gameObject()->GetComponentInChildren<CharacterAnimate>(true));
    pet_Data = Handle<Pet_Data>(gameObject()->GetComponent<Pet_Data>());
}

void Pet_Attack::Start() {
    Ally_Attack::Start();
    if (CharacterAnimate* a = animate.Get()) {
        // The listener holds a handle, so an event that comes after this component is gone does
        // nothing.
        Handle<Pet_Attack> self(this);
        a->AddEvent([self](TrackEntry& e, const SkeletonEvent& ev) {
            if (Pet_Attack* s = self.Get())
                s->OnEvent(e.animationName(), ev.name);
        });
    }
}

void Pet_Attack::ResetTarget() {
    Ally_Attack::ResetTarget();
    if (CharacterAnimate* a = animate.Get())
        a->ClearTrack(1);
}

float Pet_Attack::AttackSpeed() const {
    float period = timeAttack();
    // With a factor of 0.2, a period of 0.1 s gives speed 2, while 0.5 s gives 0.4, which is
    // raised to 1: a clip is sped up but never slowed.
    return period > 0 ? std::max(1.0f, attackSpeedFactor() / period) : 1.0f;
}

bool Pet_Attack::PlayAttack() {
    if (stateAttacks.empty())
        return false;
    const std::string& state = stateAttacks[size_t(Random::Game().Range(0, int(stateAttacks.size())))];
    CharacterAnimate* a = animate.Get();
    return a && a->ForceAnimation(state, 1, AttackSpeed()) != nullptr;
}

void Pet_Attack::Attack(GameObject* t) {
    Ally_Attack::Attack(t);
    PlayAttack();
}

bool Pet_Attack::IsAttackAnimation(std::string_view animation) const {
    return std::find(stateAttacks.begin(), stateAttacks.end(), animation) != stateAttacks.end();
}

void Pet_Attack::OnEvent(std::string_view animation, std::string_view event) {
    // The target is read at the event, not remembered from Attack, so a blow lands on whoever is
    // the target by then, and on nobody after a reset.
    GameObject* t = target();
    if (!t)
        return;
    // An empty eventAttack matches no event, so such a pet never hits unless its kind accepts any
    // event.
    bool trigger = hitsOnAnyEvent() ? IsAttackAnimation(animation) : (!eventAttack.empty() && event == eventAttack);
    if (trigger)
        Hit(t);
}

void Pet_Attack::Hit(GameObject* t) {
    DirectHit(t);
}

void Pet_Attack::DirectHit(GameObject* t) {
    if (IDamageable* d = t->GetComponent<IDamageable>())
        d->TakeDamage(this, damager());
}

GameObject* Pet_Attack::SpawnShot(std::string_view source, const ObjectHandle& at) const {
    if (source.empty())
        return nullptr;
    const GameObject* from = at.Get();
    return ProjectileSources::Spawn(source, from ? from->transform().position() : transform().position());
}

void Pet_Attack::ShootBullet(std::string_view source, const ObjectHandle& at, GameObject* t) const {
    GameObject* shot = SpawnShot(source, at);
    Bullet* bullet = shot ? shot->GetComponent<Bullet>() : nullptr;
    if (!bullet)
        return;
    // The damage is set before Fire, so the bullet leaves with its record in place.
    bullet->damager = damager();
    bullet->Fire(t, {});
}

} // namespace lw
