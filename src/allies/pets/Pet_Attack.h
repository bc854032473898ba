#pragma once
// The common shape of every pet's attack (each pet kind has its own class on
// it): the ally attack, an attack animation on the pet's skeleton and the
// blow at that animation's event.
//
// Contract
// - Attack(target): the ally step first (turn, regeneration restart); then
//   PlayAttack: one of `stateAttacks`, drawn uniformly from the game's
//   random source, forced once on track 1 at speed max(1, K / timeAttack)
//   (K = attackSpeedFactor(), 1 unless the kind says otherwise; a period of
//   0 plays at speed 1). Kinds with a skill may play it instead.
// - ResetTarget (a move order, the despawn): the base reset, then track 1
//   is cleared, cutting a running attack animation.
// - The blow (Hit) lands while the pet has a target, at an event named
//   `eventAttack`, or, for the kinds whose hitsOnAnyEvent() holds, at any
//   event raised by one of the `stateAttacks` animations. An animation that
//   raises two such events hits twice.
// - Hit, unless a kind overrides it: the target takes damager() (a new
//   record of the pet's working damage) with this attack as the taker.
// - Shots (the kinds that fire them) come from the pool of their template
//   name, placed at the kind's `posAttack`.
// - Frame loop only; a blow allocates nothing.

#include "allies/Ally_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class Pet_Data;

class Pet_Attack : public Ally_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack;
    Handle<CharacterAnimate> animate;
    Handle<Pet_Data> pet_Data;

    void ResetTarget() override;
    void Attack(GameObject* target) override;

    // K of the attack animation's speed max(1, K / timeAttack).
    virtual float attackSpeedFactor() const { return 1; }
    // True for the kinds whose blow lands at any event of an attack animation.
    virtual bool hitsOnAnyEvent() const { return false; }
    // The attack animation's speed for the pet's current period.
    float AttackSpeed() const;
    // Forces one of stateAttacks on track 1; false when there is none to play.
    bool PlayAttack();

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Ally_Attack::ReflectBase(f);
        f.Field("stateAttacks", &T::stateAttacks).Field("eventAttack", &T::eventAttack);
    }
    static void Reflect(Fields<Pet_Attack>& f) { ReflectBase(f); }

protected:
    virtual void OnEvent(std::string_view animation, std::string_view event);
    virtual void Hit(GameObject* target);
    // Gives the target a new record of the pet's damage.
    void DirectHit(GameObject* target);
    bool IsAttackAnimation(std::string_view animation) const;
    // A pooled shot of `source` at `at`'s position (the pet's without it); null when none.
    GameObject* SpawnShot(std::string_view source, const ObjectHandle& at) const;
    // A pooled bullet of `source` from `at` with a new record of the pet's
    // damage, fired at the target with offset zero (nothing when the
    // template carries no bullet).
    void ShootBullet(std::string_view source, const ObjectHandle& at, GameObject* target) const;
};

} // namespace lw
