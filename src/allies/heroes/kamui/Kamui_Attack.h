#pragma once
// Kamui's attack: a melee blade master whose engagements may open with a
// throw of cloves and an area slash, each on its own chance.
//
// Contract
// - DiscoveredTarget (a routine replacing the ally's): when intrinsic 3
//   rolls percentageIntrinsic3 the body turns to the target and
//   `stateAttackIntrinsic3` is forced once on track 1 at max(1, 1 /
//   timeAttack), and the routine waits its clip's length; then the same for
//   intrinsic 1 with `stateAttackIntrinsic1`; then the ally's approach and
//   attack, whose Attack plays one of `stateAttacks`. A target gone during
//   the waits ends the attack.
// - At `eventAttack`, by the animation that raised it: a normal attack
//   with a target gives it a new hero hit record, a stun roll (2 s) and
//   "kamui_attack{1..3}"; the slash makes one record x xDamageIntrinsic1
//   (one crit roll) for every collider overlapping `area` on the opponent
//   layers, through its object's damage interface, a stun roll per object,
//   and the same sound; the throw fires three pooled `cloveSource` cloves
//   from `posAttackClove` to Kamui's position + (u, 0.7 w), u and w in
//   [-1, 1], depth = y.
// - ResetTarget also cuts the attack animation (track 1).

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class Collider2D;

class Kamui_Attack : public Hero_Attack {
public:
    static constexpr int kCloves = 3;

    std::vector<std::string> stateAttacks;
    std::string stateAttackIntrinsic1;
    std::string stateAttackIntrinsic3;
    std::string eventAttack;
    ObjectHandle area;
    std::string cloveSource;
    ObjectHandle posAttackClove;
    Handle<CharacterAnimate> animate;

    void DiscoveredTarget(GameObject* target) override;
    void ResetTarget() override;
    void Attack(GameObject* target) override;
    bool RollIntrinsic1() const;
    bool RollIntrinsic3() const;
    float xDamageIntrinsic1() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Kamui_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Kamui_Attack::stateAttacks)
            .Field("stateAttackIntrinsic1", &Kamui_Attack::stateAttackIntrinsic1)
            .Field("stateAttackIntrinsic3", &Kamui_Attack::stateAttackIntrinsic3)
            .Field("eventAttack", &Kamui_Attack::eventAttack)
            .Field("area", &Kamui_Attack::area)
            .Field("cloveSource", &Kamui_Attack::cloveSource)
            .Field("posAttackClove", &Kamui_Attack::posAttackClove);
    }

private:
    Routine IEDiscoveredTarget(ObjectHandle target);
    float PlayOnce(const std::string& state, GameObject* target);
    void OnEvent(std::string_view animation, std::string_view event);
    void Blow(GameObject* victim);
    void Slash();
    void ThrowCloves();

    std::vector<Collider2D*> m_colliders;
    std::vector<GameObject*> m_stunned;
};

} // namespace lw
