#pragma once
// The electric tower's stack bonus: built as the upper tower of a point it
// raises the point's damage (xDamage + 0.2, for the bottom tower), shows
// "PowerTowerPop" above itself and, for the rest of its life, links a
// neighbouring built point to hell fire.
//
// The link loop starts at the end of the frame of the bonus and repeats:
// Buff(), then timeLoad seconds of game time after a link, 0.5 s after a
// call that linked nothing. It ignores the tower's attack (a deactivated
// point links all the same) and ends when the tower goes.
//
// Buff(): looks at the colliders on layerTarget within range() (the point's
// range, the electric tower attack's) of the ability's position, in the
// order found. A collider's tower point is skipped when it has no tower or
// is the tower's own point, and taken when its 3D distance is below the
// range. The first taken point gets a pooled link bolt (the template named
// weaponSource, at the ability's position, with timeAction) fired from
// posAttack, and a "tower_action" "link" with the linked point; one point
// per call. True when a point was linked.
// Frame loop only; a link allocates nothing once its buffers are grown.

#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "towers/Tower_Ability.h"

#include <cstdint>
#include <string>
#include <vector>

namespace lw {

class Collider2D;
class Tower;
class Tower_Attack;
class Tower_Data;

class TowerElectric_Ability final : public Tower_Ability {
public:
    static constexpr float kDamageBonus = 0.2f;
    static constexpr float kRetry = 0.5f;

    uint32_t layerTarget = 0;
    // Template name of the link bolt.
    std::string weaponSource;
    ObjectHandle posAttack;
    Handle<Tower_Data> tower_Data;
    Handle<Tower_Attack> tower_Attack;
    float timeAction = 8;
    float timeLoad = 35;

    void ForceAbility(TowerPoint& point) override;
    bool Buff();
    float range() const;

    void Awake() override;

    static void Reflect(Fields<TowerElectric_Ability>& f) {
        f.Field("layerTarget", &TowerElectric_Ability::layerTarget)
            .Field("weaponSource", &TowerElectric_Ability::weaponSource)
            .Field("posAttack", &TowerElectric_Ability::posAttack)
            .Field("timeAction", &TowerElectric_Ability::timeAction)
            .Field("timeLoad", &TowerElectric_Ability::timeLoad);
    }

private:
    Routine IELink();
    TowerPoint* OwnPoint() const;

    std::vector<Collider2D*> m_colliders;
    RoutineHandle m_link;
};

} // namespace lw
