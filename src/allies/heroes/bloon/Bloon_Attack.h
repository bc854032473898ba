#pragma once
// Bloon's attack: arc rockets, and a pool of acid on a target close by.
//
// Contract
// - Attack(target): the ally step, then, when the target is less than 2
//   from Bloon (depth included) and canSpawnAxit holds, the acid throw
//   `stateThrowAxit` (canSpawnAxit false until ActiveSpawnExit, timeSpawnAxit
//   seconds of game time later); otherwise one of `stateAttacks` at random.
//   Forced once on track 1 at speed max(1, 1 / timeAttack).
// - Every animation event of one of `stateAttacks`, with a target set: a
//   pooled rocket of `rocketSource` at `posAttack` with a new hero hit
//   record, taker = the attack, Range = rangeRocket(), the attack's
//   movement kinds and opponent layer, and as its bounce target (while
//   intrinsic 3 is unlocked) the last of the attack's sorted targets, none
//   when there are none; then "bloon_attack".
// - Every animation event of `stateThrowAxit`, with a target set: a pooled
//   acid pool of `axitSource` at the target with a new hero hit record, the
//   attack's opponent layer and movement kinds, acting for 5 s.
// - rangeRocket: 1 + xRangeIntrinsic2 while intrinsic 2 is unlocked, else 1.
// - ResetTarget (a move order, the despawn) also cuts track 1.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;

class Bloon_Attack : public Hero_Attack {
public:
    static constexpr float kRangeAxit = 2;
    static constexpr float kTimeAxit = 5;

    std::vector<std::string> stateAttacks;
    std::string stateThrowAxit;
    std::string rocketSource;
    ObjectHandle posAttack;
    std::string axitSource;
    Handle<CharacterAnimate> animate;
    bool canSpawnAxit = true;
    float timeSpawnAxit = 7;

    float rangeRocket() const;
    bool bounce() const;
    void ActiveSpawnExit() { canSpawnAxit = true; }
    // The attack animation Attack(target) plays for this target.
    const std::string& ChooseAttack(GameObject* target);

    void ResetTarget() override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Bloon_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Bloon_Attack::stateAttacks)
            .Field("stateThrowAxit", &Bloon_Attack::stateThrowAxit)
            .Field("rocketSource", &Bloon_Attack::rocketSource)
            .Field("posAttack", &Bloon_Attack::posAttack)
            .Field("axitSource", &Bloon_Attack::axitSource)
            .Field("timeSpawnAxit", &Bloon_Attack::timeSpawnAxit);
    }

private:
    void OnEvent(std::string_view animation);
    void FireRocket(GameObject* target);
    void ThrowAxit(GameObject* target);

    // Game time left before ActiveSpawnExit; only counted while the throw is spent.
    float m_axitWait = 0;
};

} // namespace lw
