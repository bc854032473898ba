#pragma once
// The hiding caster's attack: it stands at its root, and for every throw it
// sinks and rises beside its target first.
//
// Contract
// - Init (spawn) restarts the attack loop and keeps the unit's place as
//   rootPos.
// - canAttack: the character's rule and not while its motor moves.
// - DiscoveredTarget orders the motor beside the target at the attack's
//   range; the attack ends when the unit has risen (then it throws:
//   Attack) or when the loop's target is another. So it sinks and rises
//   before every throw, also when it stands beside its target already.
// - IgnoreTarget (its target lost, no other found) sends it back to rootPos.
// - Attack(target): faces it and plays one of stateAttacks once on track 1
//   at max(1, 1 / timeAttack).
// - On an animation event named eventAttack while it holds a target, a
//   pooled copy of the template `weaponSource` leaves posAttack (the unit
//   when unset) with a fresh damager, flies at the target
//   (BallVermando::Fire) and "vermando_attack" plays.
// - It has no road, no lane and no exit; the stage that places it decides
//   its count (the stages leave it out, so it never holds back a victory).

#include "battle/core/Character_Attack.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Body;
class Vermando2_Motor;

class Vermando2_Attack : public Character_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack = "attack";
    std::string weaponSource = "BallVermando_enemy";
    ObjectHandle posAttack;
    Vector3 rootPos;
    Handle<Vermando2_Motor> motor;
    Handle<BaseAnimate> animate;
    Handle<Body> body;

    void Init() override;
    bool canAttack() const override;
    void DiscoveredTarget(GameObject* target) override;
    void IgnoreTarget() override;
    void Attack(GameObject* target);
    // The motor's notice that the unit has risen beside its target.
    void OnRisen();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<Vermando2_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Vermando2_Attack::stateAttacks)
            .Field("eventAttack", &Vermando2_Attack::eventAttack)
            .Field("weaponSource", &Vermando2_Attack::weaponSource)
            .Field("posAttack", &Vermando2_Attack::posAttack);
    }

private:
    void Release();

    ObjectHandle m_engaged;
};

} // namespace lw
