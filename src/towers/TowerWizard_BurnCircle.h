#pragma once
// The wizard tower's burning circle (skill 4), on the tower's own object: a
// ring of fire around the tower point that hurts every valid target within
// 2 of the point once a second.
//
// - Attack(time): nothing while the circle shows (a burning circle is never
//   restarted or lengthened); else it lights for `time` seconds: shown at
//   the point, then while time is left (1 off it per tick) every target
//   found takes `damager` with the circle as taker, 1 s apart; then hidden.
//   A time of 3 ticks at 0, 1 and 2 s; 2.5 ticks three times too.
// - `damager` is the hit its caster set with the last successful roll: a
//   success while it burns changes the hit of the ticks still to come.
// - Each lighting is logged as the tower's "burnCircle" action.
// - Search: range 2 around the point, extent 0, the tower attack's
//   movement kinds, on layerOpponent (the template's).
// - OnDestroyObject (the tower leaves play) hides the circle.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/IObjectDestroy.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Tower_Attack;
class Tower_Data;

class TowerWizard_BurnCircle final : public Base_FindTarget, public IObjectDestroy {
public:
    static constexpr float kRange = 2;
    static constexpr float kTick = 1;

    ObjectHandle burnCircleObj;
    Damager damager;
    Handle<Tower_Data> tower_Data;
    Handle<Tower_Attack> tower_Attack;

    void Attack(float time);
    bool burning() const;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override;
    float rangeExtent() const override { return 0; }

    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<TowerWizard_BurnCircle>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("burnCircleObj", &TowerWizard_BurnCircle::burnCircleObj);
    }

private:
    Routine IEAttack(float time);
};

} // namespace lw
