#pragma once
// The wizard tower's stack bonus: built as the upper tower of a point it
// shows "SpeedTowerPop" above itself and, for the rest of its life, now and
// then doubles the attack speed of the point's bottom tower.
//
// - The loop (from ForceAbility): Activate(true); timeAction s (8);
//   Activate(false); timeLoad s (35); then it waits until the wizard's own
//   attack has a target, and again.
// - Activate(value) adds 1 to the point's xSpeed (on) or takes 1 away
//   (off), so other bonuses on the point stay as they are; the buff effect
//   (buffsEff, the template's own, else a copy of buffsEffSource made on
//   wake) shows under the point while on,
//   and goes back hidden under this object when off. Switching on reloads
//   the wizard's own attack at once and is logged as its "speedBuff"
//   action.
// - OnDestroyObject (the tower leaves play) switches an active buff off
//   before the point resets its bonuses.
// All waits in game time.

#include "battle/core/IObjectDestroy.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "towers/Tower_Ability.h"

#include <string>

namespace lw {

class Tower_Attack;

class TowerWizard_Ability final : public Tower_Ability, public IObjectDestroy {
public:
    std::string buffsEffSource;
    float timeAction = 8;
    float timeLoad = 35;
    bool activate = false;
    Handle<TowerPoint> towerPoint;
    Handle<Tower_Attack> tower_Attack;
    ObjectHandle buffsEff;

    void ForceAbility(TowerPoint& point) override;
    void Activate(bool value);

    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<TowerWizard_Ability>& f) {
        f.Field("buffsEffSource", &TowerWizard_Ability::buffsEffSource)
            .Field("timeAction", &TowerWizard_Ability::timeAction)
            .Field("timeLoad", &TowerWizard_Ability::timeLoad)
            .Field("buffsEff", &TowerWizard_Ability::buffsEff);
    }

private:
    Routine IEAbility();
};

} // namespace lw
