#pragma once
// The Verman's two attacks, chosen by distance: below 1.5 from its target
// the sweep (stateNearAttack), else the thrown shell (stateFarAttack), on
// track 1. On the event eventAttack:
// - the sweep hits every unit whose collider overlaps `area` on its
//   opponent layers (triggers included) and that takes damage, once per
//   unit; it needs no target;
// - the throw, while the attack has a target, fires a pooled shell of
//   weaponSource (a template name) from posAttack (the enemy when unset) at
//   the target's position, armed with the enemy's damage and layerOpponent.
// It holds its attack while it sets hell fire (Verman_BuffHellFire).

#include "enemies/Enemy_MeleeAttack.h"

#include <vector>

namespace lw {

class Collider2D;
class Verman_BuffHellFire;

class Verman_Attack final : public Enemy_MeleeAttack {
public:
    static constexpr float kNearDistance = 1.5f;

    std::string stateNearAttack;
    std::string stateFarAttack;
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Collider2D> area;
    Handle<Verman_BuffHellFire> buff;

    bool canAttack() const override;
    void Hit() override;
    void Awake() override;

    static void Reflect(Fields<Verman_Attack>& f) {
        ReflectMelee(f);
        f.Field("stateNearAttack", &Verman_Attack::stateNearAttack)
            .Field("stateFarAttack", &Verman_Attack::stateFarAttack)
            .Field("weaponSource", &Verman_Attack::weaponSource)
            .Field("posAttack", &Verman_Attack::posAttack)
            .Field("area", &Verman_Attack::area);
    }

protected:
    const std::string* ChooseState(GameObject* target) override;

private:
    void Sweep();
    void Throw(GameObject* victim);

    std::vector<Collider2D*> m_overlaps;
    std::vector<GameObject*> m_hit;
};

} // namespace lw
