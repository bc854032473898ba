#include "battle/flow/GamePlay_Tutorials_HeroHandle.h"

#include "battle/core/Base_Motor.h"
#include "battle/core/IMovement.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"

namespace lw {

namespace {
GamePlay_Tutorials_HeroHandle g_plainHeroHandle;
GamePlay_Tutorials_HeroHandle* g_heroHandle = nullptr;
} // namespace

GamePlay_Tutorials_HeroHandle& GamePlay_Tutorials_HeroHandle::Instance() {
    return g_heroHandle ? *g_heroHandle : g_plainHeroHandle;
}

void GamePlay_Tutorials_HeroHandle::Install(GamePlay_Tutorials_HeroHandle* handler) {
    g_heroHandle = handler;
}

Routine GamePlay_Tutorials_HeroHandle::MoveHero(GameObject* unit, Vector3 goal, bool) {
    ObjectHandle h(unit);
    IMovement* movement = unit ? unit->GetComponent<IMovement>() : nullptr;
    if (!movement || !movement->CanMove())
        co_return;
    movement->SetDestination(goal, nullptr, 1);
    co_await WaitNextFrame{};
    co_await WaitUntil([h] {
        GameObject* o = h.Get();
        Base_Motor* motor = o && o->activeInHierarchy() ? o->GetComponent<Base_Motor>() : nullptr;
        return !motor || motor->GetCurrentSpeed() == 0;
    });
}

} // namespace lw
