#include "battle/IGuidedMove.h"

#include "battle/core/IMovement.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

#include <memory>

namespace lw {

namespace {

IGuidedMove*& InstalledGuide() {
    static IGuidedMove* guide = nullptr;
    return guide;
}

// The report outlives the routine when the routine is stopped first, so it
// is shared with the motor's callback rather than kept in the frame.
struct GuidedMoveReport {
    bool over = false;
};

Routine IEPlainGuidedMove(ObjectHandle unit, Vector3 goal) {
    GameObject* o = unit.Get();
    IMovement* motor = o ? o->GetComponent<IMovement>() : nullptr;
    if (!o || !o->activeInHierarchy() || !motor || !motor->CanMove())
        co_return;
    auto report = std::make_shared<GuidedMoveReport>();
    motor->SetDestination(
        goal, [report](bool) { report->over = true; }, 1);
    co_await WaitUntil([&unit, &report] {
        const GameObject* u = unit.Get();
        return report->over || !u || !u->activeInHierarchy();
    });
}

} // namespace

Routine IGuidedMove::MoveHero(GameObject* unit, Vector3 goal, bool /*pauseWhileHint*/) {
    return IEPlainGuidedMove(ObjectHandle(unit), goal);
}

IGuidedMove& GuidedMove() {
    static IGuidedMove plain;
    IGuidedMove* installed = InstalledGuide();
    return installed ? *installed : plain;
}

void SetGuidedMove(IGuidedMove* guide) {
    InstalledGuide() = guide;
}

} // namespace lw
