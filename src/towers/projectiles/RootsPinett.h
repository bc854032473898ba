#pragma once
// A boss's roots on a tower point: they grow, wait, and tear the point's
// towers down, leaving a hole that shuts it; or they withdraw when the
// towers are gone before the attack starts.
//
// Contract
// - Attack(point, hint): the roots become a child of the point at local
//   (0, 0, −0.1) and start two routines, both from the end of this frame:
//   the attack (stateAppear once, waited for; stateIdle looping for kWait s;
//   the withdrawal stopped, `hint` hidden, stateAttack once, waited for;
//   off) and the withdrawal (once the point holds no tower: the attack
//   stopped, `hint` hidden, stateDisappear once, waited for; off).
// - The first event of stateAttack (or its end, for a clip without events)
//   tears the point down (ITowerPointLock::TearDown "roots": towers gone,
//   an open upgrade ring closed, "point_cleared") and a pooled holeSource
//   gets HoleTowerPoint::Attack; later events of the same attack do
//   nothing, so one attack leaves one hole. Once the attack has begun,
//   selling the towers no longer makes the roots withdraw.
// - `point` must carry an ITowerPointLock; without one the roots go off.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/BaseAnimate.h"

#include <string>

namespace lw {

class TrackEntry;

class RootsPinett final : public Component {
public:
    static constexpr float kWait = 5;
    static constexpr Vector3 kOnPoint{0, 0, -0.1f};
    static constexpr const char* kClearedBy = "roots";

    std::string stateAppear;
    std::string stateDisappear;
    std::string stateIdle;
    std::string stateAttack;
    std::string holeSource;
    Handle<BaseAnimate> animate;
    ObjectHandle towerPoint;
    RoutineHandle attack;
    RoutineHandle disappear;

    void Attack(GameObject* point, GameObject* hintObj);
    bool attacking() const { return m_attacking; }

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<RootsPinett>& f) {
        f.Field("stateAppear", &RootsPinett::stateAppear)
            .Field("stateDisappear", &RootsPinett::stateDisappear)
            .Field("stateIdle", &RootsPinett::stateIdle)
            .Field("stateAttack", &RootsPinett::stateAttack)
            .Field("holeSource", &RootsPinett::holeSource)
            .Field("animate", &RootsPinett::animate);
    }

private:
    Routine IEAttack(ObjectHandle hint);
    Routine IEDisappear(ObjectHandle hint);
    void OnEvent(TrackEntry& entry);
    void Strike();
    bool PointHoldsTowers() const;
    static float Play(BaseAnimate* a, const std::string& state, bool loop);
    bool m_subscribed = false;
    bool m_attacking = false;
    bool m_struck = false;
};

} // namespace lw
