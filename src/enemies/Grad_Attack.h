#pragma once
// Grad's blow: the melee blow's approach and clip (Enemy_MeleeAttack), but
// it lands on a circle. Every animation event named eventAttack, whatever
// clip raises it and whether or not the attack still holds a target (a
// target that died meanwhile ends the attack, not the blow), hits every
// opponent its finder holds around the striking point, each with a fresh
// copy of the attack's damager, and plays one of `sounds`.

#include "enemies/Enemy_MeleeAttack.h"

#include <vector>

namespace lw {

class Grad_FindTarget;

class Grad_Attack : public Enemy_MeleeAttack {
public:
    Handle<Grad_FindTarget> findTarget;

    void Hit() override;
    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Grad_Attack>& f) { ReflectMelee(f); }

protected:
    // The blows come from the skeleton's own events (see Start).
    void OnAttackEvent(std::string_view, const SkeletonEvent&) override {}

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
