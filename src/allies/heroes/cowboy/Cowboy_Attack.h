#pragma once
// Cowboy's attack: a melee blow on an enemy close to his stand point,
// homing bullets otherwise.
//
// Contract
// - Attack(target): the ally step, then `stateAttackMelee` when the target
//   is closer than 1.2 to the stand point (depth included), else one of
//   `stateAttacks` at random; forced once on track 1 at speed
//   max(1, 1 / timeAttack).
// - At the event `eventAttack`, with a target set:
//   - the melee blow: a new hero hit record, a stun roll (2 s), "sword{1..3}";
//   - a shot: the main bullet (FireTarget(target, i1)), with intrinsic 2 the
//     two side bullets (sign -1 and 1), then "cowboy_attack{1..2}".
// - Main bullet: homing, a new hero hit record, no stun; with intrinsic 1 it
//   ricochets once (to a target within 0.8 x range of where it hit).
// - Side bullet: a new hero hit record and its own stun roll, flown straight
//   to half a unit beyond the target and half a unit to one side, hitting
//   the first opponent it touches; with intrinsic 1 the same ricochet.
// - Every bullet is armed with the attack's opponent layer and movement
//   kinds, so a pooled bullet never keeps a shot's settings of before.
// - ResetTarget (a move order, the despawn) also cuts track 1.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class BaseAnimate;
class BulletCowboy;

class Cowboy_Attack : public Hero_Attack {
public:
    static constexpr float kMeleeDistance = 1.2f;
    static constexpr float kRicochetRange = 0.8f;
    static constexpr float kSideOffset = 0.5f;

    std::vector<std::string> stateAttacks;
    std::string stateAttackMelee;
    std::string eventAttack;
    std::string bulletSource;
    ObjectHandle posAttack;
    Handle<BaseAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;
    // The attack animation Attack(target) plays for this target.
    const std::string& ChooseAttack(GameObject* target) const;
    void FireTarget(GameObject* target, bool hasIntrinsic1);
    void FireTarget(GameObject* target, int sign, bool hasIntrinsic1);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Cowboy_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Cowboy_Attack::stateAttacks)
            .Field("stateAttackMelee", &Cowboy_Attack::stateAttackMelee)
            .Field("eventAttack", &Cowboy_Attack::eventAttack)
            .Field("bulletSource", &Cowboy_Attack::bulletSource)
            .Field("posAttack", &Cowboy_Attack::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    BulletCowboy* Bullet(Vector3 towards, bool hasIntrinsic1);
};

} // namespace lw
