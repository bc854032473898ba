#pragma once
// The branch-1 wizard's ghost caster: started when the branch-1 form
// becomes the tower's level (and again at each node), it hypnotises the
// best target around the point every timeGhostAction seconds and, at the
// branch's last node, turns 30 % of them into chickens instead.
//
// - Action(): the loop (re)starts: wait for the end of the frame; then,
//   while its object is active, the best target (FindTarget: the point's
//   range around the point, TypeTargets, layerOpponent) is attacked and the
//   loop waits timeGhostAction s; with none it waits 0.5 s.
// - Attack(target): at the last node of branch 1 and an integer 0-99 below
//   30 (game random), ChickenAttack, else GhostAttack; each is logged as the
//   tower's "chicken" or "ghost" action.
// - GhostAttack: a pooled ghost of ghostBallSource at the target with
//   timeAction = timeHypnosis, fired from posAttack at the target.
// - ChickenAttack: a pooled chicken spell of chickenBallSource at posAttack
//   with timeAction = timeChicken, fired from posAttack at the target.
// It plays no animation of the tower and reads nothing of the tower
// attack's target, period or the point's deactivation.

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "towers/ITowerAction.h"

#include <string>
#include <vector>

namespace lw {

class Tower;
class Tower_Data;
class TowerPoint;

class TowerWizard_GhostAction final : public Base_FindTarget, public ITowerAction {
public:
    static constexpr int kChickenChance = 30;
    static constexpr float kSearchGap = 0.5f;

    std::vector<MovementType> TypeTargets;
    std::string ghostBallSource;
    std::string chickenBallSource;
    ObjectHandle posAttack;
    Handle<Tower_Data> tower_Data;
    Handle<Tower> tower;

    void Action() override;
    void Attack(GameObject* target);
    void GhostAttack(GameObject* target);
    void ChickenAttack(GameObject* target);

    bool canAction() const;
    float timeLoad() const;
    float timeHypnosis() const;
    float timeChicken() const;

    float range() const override;
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Awake() override;

    static void Reflect(Fields<TowerWizard_GhostAction>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("TypeTargets", &TowerWizard_GhostAction::TypeTargets)
            .Field("ghostBallSource", &TowerWizard_GhostAction::ghostBallSource)
            .Field("chickenBallSource", &TowerWizard_GhostAction::chickenBallSource)
            .Field("posAttack", &TowerWizard_GhostAction::posAttack);
    }

private:
    Routine IEAction();
    TowerPoint* towerPoint() const;
    GameObject* Root();
    void Log(const char* action);
};

} // namespace lw
