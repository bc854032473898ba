#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"

#include "battle/core/IMovement.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

#include <memory>

namespace lw {

namespace {
GamePlay_Tutorials_HeroHandle g_plainHeroHandle;
GamePlay_Tutorials_HeroHandle* g_heroHandle = nullptr;

// The report outlives the routine when the routine is stopped first, so it
// is shared with the motor's callback rather than kept in the frame.
struct HeroHandleMoveReport {
    bool over = false;
};

Routine IEPlainHeroHandleMove(ObjectHandle unit, Vector3 goal) {
    GameObject* o = unit.Get();
    IMovement* motor = o ? o->GetComponent<IMovement>() : nullptr;
    if (!o || !o->activeInHierarchy() || !motor || !motor->CanMove())
        co_return;
    auto report = std::make_shared<HeroHandleMoveReport>();
    motor->SetDestination(
        goal, [report](bool) { report->over = true; }, 1);
    co_await WaitUntil([&unit, &report] {
        const GameObject* u = unit.Get();
        return report->over || !u || !u->activeInHierarchy();
    });
}
} // namespace

GamePlay_Tutorials_HeroHandle& GamePlay_Tutorials_HeroHandle::Instance() {
    return g_heroHandle ? *g_heroHandle : g_plainHeroHandle;
}

void GamePlay_Tutorials_HeroHandle::Install(GamePlay_Tutorials_HeroHandle* handler) {
    g_heroHandle = handler;
}

Routine GamePlay_Tutorials_HeroHandle::MoveHero(GameObject* unit, Vector3 goal, bool) {
    return IEPlainHeroHandleMove(ObjectHandle(unit), goal);
}

} // namespace lw
