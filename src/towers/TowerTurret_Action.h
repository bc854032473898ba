#pragma once
// What the turret's two branch weapons share: a target finder of their own
// with a loop on their own timer beside the shells.
//
// Contract
// - Action() (ITowerAction: the tower attack calls it when the branch form
//   becomes the active level object and again at every level change on it)
//   stops the loop and starts it afresh; a subclass may act at once first.
// - The loop (IEAction), every wait in game time: to the end of the frame;
//   then, while its object is active: FindTarget(); with a target, keep it,
//   play stateSkill once on track 2 at speed 1, and wait until `time`, set
//   to 0 and raised by the frame's time every frame, reaches period();
//   without one, wait 0.5 s. So a launcher that finds nobody looks again
//   every 0.5 s and acts as soon as a target comes within reach.
// - The skeleton event eventSkill (of the level object's animation) calls
//   Fire().
// - The loop waits only for its own object: a deactivated tower point stops
//   the shells, not these weapons.
// Frame loop only.

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/ITowerAction.h"

#include <string>
#include <vector>

namespace lw {

class Tower;
class Tower_Data;
class TowerTurretData;

class TowerTurret_Action : public Base_FindTarget, public ITowerAction {
public:
    static constexpr float kSearchWait = 0.5f;

    std::string stateSkill = "skill";
    std::string eventSkill = "skill";
    std::vector<MovementType> TypeTargets;
    float time = 0;
    ObjectHandle target;
    Handle<BaseAnimate> animate;
    Handle<Tower> tower;
    Handle<Tower_Data> tower_Data;

    const std::vector<MovementType>* typeTargets() const override {
        return TypeTargets.empty() ? nullptr : &TypeTargets;
    }
    float rangeExtent() const override { return 0; }

    void Action() override;
    // Plays stateSkill once on track 2 at speed 1.
    void Attack(GameObject* newTarget);
    virtual void Fire() = 0;
    void OnEvent(TrackEntry& entry, const SkeletonEvent& event);
    // Seconds between two acts (the current level's stats).
    virtual float period() const = 0;
    bool canAttack() const;

    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("stateSkill", &T::stateSkill)
            .Field("eventSkill", &T::eventSkill)
            .Field("TypeTargets", &T::TypeTargets)
            .Field("animate", &T::animate);
    }

protected:
    // The working stats of the tower's level, or null.
    const TowerTurretData* stats() const;

private:
    Routine IEAction();

    bool m_subscribed = false;
};

} // namespace lw
