#pragma once
// Spiderman's attack: silk at range, a strike at close quarters, and the
// execution strike he sometimes opens a new target with.
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart); when
//   intrinsic 1 rolls percentageIntrinsic1 the change into the Vernom form
//   starts (timeEvolutionIntrinsic1) and nothing is played or dealt; else, by the
//   3D distance d to the target: d < 1.2 with an execution armed plays
//   `stateIntrinsic3` (and disarms it), d < 1.2 plays `stateAttackMelee`,
//   else one of `stateAttacks`; on track 1 at speed max(1, 1 / timeAttack).
// - DiscoveredTarget(target): intrinsic 3 rolls percentageIntrinsic3 to arm
//   the execution; when armed Spiderman registers as the target's holder
//   and moves (a long way teleports) beside it, 1 to his side and 0.01
//   below, then approaches as every ally does. When the target changed or
//   left play meanwhile the attack ends.
// - At the event `eventAttack`, with a target set:
//   - a ranged clip fires silk from `posAttack`: a web strand
//     (`weaponRopeSource`, timeRope timeRopeIntrinsic2) when intrinsic 2
//     rolls percentageIntrinsic2, else plain silk (`weaponSource`) with the
//     stun roll (2 s); either carries the hero hit record; then one of
//     "spiderman_attack1..4";
//   - the melee clip: the hero hit record and the stun roll, then one of
//     "spiderman_attack1..3";
//   - the execution clip, no sound: a target whose maxHp is below the hero
//     hit record x kExecution and that yields to an execution (an ordinary
//     enemy, not a boss: IEnemyExecution) is taken off at once, without
//     reward, one less in the enemy count and logged killed by "execution";
//     any other target takes that tenfold hit and the stun roll.
// - ResetTarget (a move order, the despawn) also cuts track 1.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class Spiderman_Evolution;

class Spiderman_Attack : public Hero_Attack {
public:
    static constexpr float kMelee = 1.2f;
    static constexpr float kExecution = 10;

    std::vector<std::string> stateAttacks;
    std::string stateAttackMelee;
    std::string stateIntrinsic3;
    std::string eventAttack;
    std::string weaponSource;
    std::string weaponRopeSource;
    ObjectHandle posAttack;
    Handle<CharacterAnimate> animate;
    Handle<Spiderman_Evolution> evolution;
    bool attackIntrinsic3 = false;

    void ResetTarget() override;
    void DiscoveredTarget(GameObject* target) override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Spiderman_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Spiderman_Attack::stateAttacks)
            .Field("stateAttackMelee", &Spiderman_Attack::stateAttackMelee)
            .Field("stateIntrinsic3", &Spiderman_Attack::stateIntrinsic3)
            .Field("eventAttack", &Spiderman_Attack::eventAttack)
            .Field("weaponSource", &Spiderman_Attack::weaponSource)
            .Field("weaponRopeSource", &Spiderman_Attack::weaponRopeSource)
            .Field("posAttack", &Spiderman_Attack::posAttack);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void FireSilk(GameObject* target);
    void Strike(GameObject* target, Damager hit);
    // The execution's removal; false when the target does not yield to it.
    static bool Execute(GameObject* target, float damage);
    Routine IEBeside(ObjectHandle target);

    RoutineHandle m_beside{};
    bool m_besideDone = false;
};

} // namespace lw
