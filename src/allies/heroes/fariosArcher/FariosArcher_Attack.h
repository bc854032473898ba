#pragma once
// FariosArcher's attack: a triple melee strike close by, arrows beyond.
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart), then, by
//   the 3D distance to the target: below kMeleeDistance `stateNearAttack`,
//   else `stateFarAttack`, once on track 1 at speed max(1, 1 / timeAttack).
// - At the event `eventAttack` while a target is set:
//   - of `stateNearAttack`: the hero hit record x 3 to the target, a stun
//     roll (2 s), the sound "sword{1..3}";
//   - of `stateFarAttack`: a burst at the target of that moment (kept even
//     when the attack turns to another): countArrowIntrinsic1 arrows when
//     intrinsic 1 rolls percentageIntrinsic1 (once per burst), else one,
//     kBurstInterval apart, the first at once. Each (`arrowSource`, from
//     posAttack) carries its own hero hit record, x xDamageIntrinsic2 as a
//     headshot when intrinsic 2 rolls, its own stun roll, and makes its
//     victim bleed ("fariosArcher", damageIntrinsic3 over timeIntrinsic3)
//     when intrinsic 3 rolls.
// - ResetTarget also cuts the attack animation (track 1).
// - The taker of every hit is this component; a warm burst allocates nothing.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class BaseAnimate;
class GameObject;

class FariosArcher_Attack final : public Hero_Attack {
public:
    static constexpr float kMeleeDistance = 1;
    static constexpr float kMeleeFactor = 3;
    static constexpr float kBurstInterval = 0.1f;

    std::string stateNearAttack;
    std::string stateFarAttack;
    std::string eventAttack;
    std::string arrowSource;
    ObjectHandle posAttack;
    Handle<BaseAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<FariosArcher_Attack>& f) {
        ReflectBase(f);
        f.Field("stateNearAttack", &FariosArcher_Attack::stateNearAttack)
            .Field("stateFarAttack", &FariosArcher_Attack::stateFarAttack)
            .Field("eventAttack", &FariosArcher_Attack::eventAttack)
            .Field("arrowSource", &FariosArcher_Attack::arrowSource)
            .Field("posAttack", &FariosArcher_Attack::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void BleedVictim(GameObject* victim);
    Routine IEBurst(ObjectHandle target);
};

} // namespace lw
