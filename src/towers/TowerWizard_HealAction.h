#pragma once
// The branch-2 wizard's healing ring: started when the branch-2 form
// becomes the tower's level (and again at each node), it heals the allies
// around the point every timeHealAction seconds and, at the branch's last
// node, hurts the enemies there too.
//
// - Action(): the ring (a copy of healCircleSource made on wake) shows
//   under the point at its centre, follows the tower's rangeHeal
//   (TowerWizardCircleHeal), and the loop (re)starts: wait for the end of
//   the frame; then, while its object is active, every object found within
//   rangeHeal of the point on layerOpponent (which takes in the allies and
//   the enemies; no movement filter) is handled: one on layerAlly with an
//   IHeal that CanHeal (alive, below full hp) is healed by damageHeal; one
//   on layerEnemy, at the last node of branch 2 only, takes the action's
//   damager (damageAOE, the action as taker) and shows
//   "Hit_WizardBranch2" on itself at (0, 0, -0.1). A tick that heals or
//   hurts anyone is logged as the tower's "heal" action. Then
//   timeHealAction s of game time.
// - It reads the tower's level data and nothing of the attack's target,
//   period or the point's deactivation.
// - OnDestroyObject: the ring hides and comes back under this object.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/Damager.h"
#include "battle/core/IObjectDestroy.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "towers/ITowerAction.h"

#include <string>

namespace lw {

class Tower;
class Tower_Data;
class TowerPoint;

class TowerWizard_HealAction final : public Base_FindTarget, public ITowerAction, public IObjectDestroy {
public:
    static constexpr const char* kHitEffect = "Hit_WizardBranch2";

    std::string healCircleSource;
    uint32_t layerAlly = 0;
    uint32_t layerEnemy = 0;
    Handle<Tower_Data> tower_Data;
    Handle<Tower> tower;
    ObjectHandle healCircleObj;

    void Action() override;
    void Heal(GameObject* target);
    void Attack(GameObject* target);

    bool canAction() const;
    float timeLoad() const;
    float damageHeal() const;
    Damager damager() const;

    float range() const override;
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void OnDestroyObject() override;
    void Awake() override;

    static void Reflect(Fields<TowerWizard_HealAction>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("healCircleSource", &TowerWizard_HealAction::healCircleSource)
            .Field("layerAlly", &TowerWizard_HealAction::layerAlly)
            .Field("layerEnemy", &TowerWizard_HealAction::layerEnemy);
    }

private:
    Routine IEAction();
    TowerPoint* towerPoint() const;
};

} // namespace lw
