#pragma once
// Arine's attack: chain lightning.
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart), then one of
//   `stateAttacks` at random, forced once on track 1 at speed
//   max(1, 1 / timeAttack).
// - At the event `eventAttack` of one of `stateAttacks`, with a target set:
//   a pooled chain of `weaponSource` at `posAttack` with taker = the attack,
//   the attack's current opponent layer (the hypnosis layer while Arine is
//   hypnotised) and movement kinds, a new hero hit record and a fresh stun
//   roll (2 s), fired from `posAttack` at the target with a spread of 3.
// - ResetTarget (a move order, the despawn) also cuts track 1.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;

class Arine_Attack : public Hero_Attack {
public:
    static constexpr int kSpread = 3;

    std::vector<std::string> stateAttacks;
    std::string eventAttack;
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<CharacterAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Arine_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Arine_Attack::stateAttacks)
            .Field("eventAttack", &Arine_Attack::eventAttack)
            .Field("weaponSource", &Arine_Attack::weaponSource)
            .Field("posAttack", &Arine_Attack::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
};

} // namespace lw
