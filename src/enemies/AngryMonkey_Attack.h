#pragma once
// The smasher: after the hesitation, while it may still attack, one of
// stateAttacks (at random) plays once; at every event named `eventAttack`
// every target its finder (AngryMonkey_FindTarget, within 0.5 of its smash
// point) finds takes a new hit of the enemy's damage, and one of `sounds`
// plays, also when nothing was hit. Without a clip the smash lands at once.

#include "enemies/Enemy_ClipAttack.h"

#include <string>
#include <vector>

namespace lw {

class EnemyCloseFindTarget;

class AngryMonkey_Attack : public Enemy_ClipAttack {
public:
    std::vector<std::string> stateAttacks;
    std::string eventAttack = "attack";
    std::vector<std::string> sounds;
    Handle<EnemyCloseFindTarget> findTarget;

    void Smash();
    void Awake() override;

    static void Reflect(Fields<AngryMonkey_Attack>& f) {
        ReflectBase(f);
        f.Field("stateAttacks", &AngryMonkey_Attack::stateAttacks)
            .Field("eventAttack", &AngryMonkey_Attack::eventAttack)
            .Field("sounds", &AngryMonkey_Attack::sounds);
    }

protected:
    void Attack(GameObject* target) override;
    void OnAttackEvent(std::string_view clip, const SkeletonEvent& e) override;
};

} // namespace lw
