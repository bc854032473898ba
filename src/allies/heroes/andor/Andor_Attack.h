#pragma once
// Andor's attack: a melee hero whose blows sometimes become a whirl or a
// thrown slash.
//
// Contract
// - Attack(target): the ally step (turn, regeneration restart), then the
//   animation: the whirl (`stateAttackIntrinsic2`) when intrinsic 2 rolls
//   percentageIntrinsic2, else the slash (`stateAttackIntrinsic3`) when
//   intrinsic 3 rolls percentageIntrinsic3, else one of `stateAttacks` at
//   random; forced once on track 1 at speed max(1, 1 / timeAttack).
// - The blow lands at the animation event `eventAttack`, told apart by the
//   animation that raised it:
//   - a normal attack, with a target set: a new hero hit record to the
//     target (when it can take damage), a stun roll (2 s), the sound
//     "andor_attack{1..3}";
//   - the whirl: every object with a collider on the opponent layers
//     strictly within 2 x range of Andor (3D distance) takes its own new hit
//     record and its own stun roll; it ignores the stand point's leash;
//   - the slash: the current target takes a new hero hit record. (The
//     slash's flight belongs to the projectile family, which the allies do
//     not reach; the hit lands at the event instead.)
// - ResetTarget (a move order, the despawn) also cuts the attack animation
//   (track 1); a knock-down does not, so the death animation stays.

#include "allies/heroes/Hero_Attack.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw {

class CharacterAnimate;
class Collider2D;

class Andor_Attack : public Hero_Attack {
public:
    std::vector<std::string> stateAttacks;
    std::string stateAttackIntrinsic2;
    std::string stateAttackIntrinsic3;
    std::string eventAttack;
    std::string slashSource;
    ObjectHandle posIntrinsic3;
    Handle<CharacterAnimate> animate;

    void ResetTarget() override;
    void Attack(GameObject* target) override;
    // The attack animation the rolls choose.
    const std::string& ChooseAttack() const;

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Andor_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &Andor_Attack::stateAttacks)
            .Field("stateAttackIntrinsic2", &Andor_Attack::stateAttackIntrinsic2)
            .Field("stateAttackIntrinsic3", &Andor_Attack::stateAttackIntrinsic3)
            .Field("eventAttack", &Andor_Attack::eventAttack)
            .Field("slashSource", &Andor_Attack::slashSource)
            .Field("posIntrinsic3", &Andor_Attack::posIntrinsic3);
    }

private:
    void OnEvent(std::string_view animation, std::string_view event);
    void Blow(GameObject* victim);
    void Whirl();
    void ThrowSlash();

    std::vector<Collider2D*> m_colliders;
    std::vector<GameObject*> m_hit;
};

} // namespace lw
