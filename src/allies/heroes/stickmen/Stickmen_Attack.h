#pragma once
// Stickmen's attack: a melee fighter who sometimes opens on a new target
// with a heavy strike.
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart), then one of
//   `stateAttacks` at random on track 1 at speed max(1, 1 / timeAttack).
// - DiscoveredTarget(target): when intrinsic 2 rolls percentageIntrinsic2,
//   Stickmen turns to the target and plays `stateAttackIntrinsic2` on track 1
//   at the attack's speed, waits its duration and only then approaches as
//   every ally does. When the target changed or left play meanwhile the
//   attack ends without an approach.
// - Blows land at any event of the attack clips while a target is set: the
//   opening strike deals the hero hit record x xDamageIntrinsic2, a normal
//   attack the hero hit record; either plays one of "stickmen_attack0..4".
//   No stun chance. Events of other clips do nothing.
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

class Stickmen_Attack : public Hero_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string stateAttackIntrinsic2;
    Handle<CharacterAnimate> animate;

    void ResetTarget() override;
    void DiscoveredTarget(GameObject* target) override;
    void Attack(GameObject* target) override;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Stickmen_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Stickmen_Attack::stateAttacks)
            .Field("stateAttackIntrinsic2", &Stickmen_Attack::stateAttackIntrinsic2);
    }

private:
    float AttackSpeed() const;
    void OnEvent(std::string_view animation);
    Routine IEOpening(ObjectHandle target, float wait);

    RoutineHandle m_opening{};
};

} // namespace lw
