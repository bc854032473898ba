#pragma once
// The base of an enemy's second, timed action beside its attack (a heal, a
// buff, a cloud sent at a tower point): a target finder around the enemy
// and a routine that now and then plays the action's animation, whose
// events work on the units found.
//
// Contract
// - The search: range() is the kit's reach, measured from the enemy's own
//   position with no extra margin; TypeTargets lists the kinds of movement
//   searched (empty: every kind); the layers are the template's
//   layerOpponent (the enemies' own layer for the healers and buffers).
// - Init (the spawn hook) stops the routine of the last life and starts
//   IEAction anew; it ends by itself when the object is switched off.
// - action(): the action's animation (actionState()) is the current one on
//   the kit's track. canAction(): the enemy is alive.
// - Every animation event raised on that track while the action's
//   animation plays goes to OnActionEvent, at most once per event.
// - PlayAction() plays the action's animation once at normal speed on the
//   kit's track and returns its length in seconds (0 when it cannot play).
// Frame loop only; an action allocates nothing once the finder's buffers
// are warm.

#include "battle/core/Base_FindTarget.h"
#include "battle/core/IObjectInit.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class Base_Healthy;
struct SkeletonEvent;

class EnemyTimedAction : public Base_FindTarget, public IObjectInit {
public:
    Handle<BaseAnimate> animate;
    Handle<Base_Healthy> base_Healthy;
    std::vector<MovementType> TypeTargets;

    float range() const override { return m_range; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override;
    float rangeExtent() const override { return 0; }

    // A kit whose action outlasts its animation overrides it.
    virtual bool action() const;
    bool canAction() const;

    void Init() override;
    void Awake() override;
    void Start() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_FindTarget::ReflectBase(f);
        f.Field("TypeTargets", &T::TypeTargets);
    }

protected:
    EnemyTimedAction(float range, int track) : m_range(range), m_track(track) {}

    virtual const std::string& actionState() const = 0;
    virtual Routine IEAction() = 0;
    virtual void OnActionEvent(const SkeletonEvent& e) = 0;
    float PlayAction();
    int track() const { return m_track; }

    // Heals every unit found and the enemy itself by `fraction` of each one's
    // maximum hp; units without health or a heal interface are skipped.
    void HealAround(float fraction);

private:
    float m_range;
    int m_track;
    RoutineHandle m_routine;
};

} // namespace lw
