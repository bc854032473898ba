#pragma once
// The element of a golem tower's normal level: the golem figure on the
// tower throws a rock at each target.
//
// - Attack(target) keeps the target, turns the figure (horizontal scale 1
//   for a target left of it, -1 otherwise) and plays stateAttack once on
//   track 1 at max(1, 1 / the tower attack's period).
// - At the skeleton event eventAttack a pooled rock (weaponSource, an
//   object template name) leaves posAttack with a fresh hit of the tower
//   attack and its opponent layers, split on landing when skill 1 is bought
//   (hasAbility1, no roll), thrown at the kept target; nothing for a target
//   gone by then.
// The tower's range and damage with skills 2 and 3 come from its
// definition (GolemDatabase). Frame loop only.

#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/TowerElement_Attack.h"

#include <string>
#include <string_view>

namespace lw {

class Tower_Data;

class TowerGolem_Attack final : public TowerElement_Attack {
public:
    std::string stateAttack = "attack";
    std::string eventAttack = "attack";
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Tower_Data> tower_Data;
    Handle<BaseAnimate> animate;
    ObjectHandle target;

    bool hasAbility1() const;

    void Attack(GameObject* newTarget) override;
    void OnEvent(std::string_view event);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<TowerGolem_Attack>& f) {
        f.Field("stateAttack", &TowerGolem_Attack::stateAttack)
            .Field("eventAttack", &TowerGolem_Attack::eventAttack)
            .Field("weaponSource", &TowerGolem_Attack::weaponSource)
            .Field("posAttack", &TowerGolem_Attack::posAttack)
            .Field("animate", &TowerGolem_Attack::animate);
    }

private:
    bool m_subscribed = false;
};

} // namespace lw
