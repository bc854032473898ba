/*
 * Picks a nearby point that holds a tower and sends a cloud onto it. IEAction chooses the target
 * and starts the animation; the animation's event later calls Attack, so target carries the choice
 * between them.
 */
#include "enemies/Poseidon_LockTowerAction.h"

#include "battle/core/ITowerPointLock.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "towers/projectiles/BlackCloud.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

namespace {
bool PoseidonPointHoldsTower(GameObject* point) {
    const ITowerPointLock* lock = point ? point->GetComponent<ITowerPointLock>() : nullptr;
    return lock && lock->TopTowerPosition().has_value();
}
} // namespace

Routine Poseidon_LockTowerAction::IEAction() {
    co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    for (;;) {
        co_await WaitUntil([this] { return canAction(); });
        // Clearing first keeps the previous round's point from being taken for a find when this
        // search has none.
        target = {};
        for (GameObject* point : FindTargets())
            if (PoseidonPointHoldsTower(point)) {
                target = ObjectHandle(point);
                break;
            }
        if (!target.Get()) {
            co_await WaitForSeconds{kWaitEmpty};
            continue;
        }
        PlayAction();
        // The pause counts from the start of the animation, not its end.
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
    }
}

void Poseidon_LockTowerAction::Attack() {
    // The handle is read again here because the point may have gone since it was chosen.
    GameObject* point = target.Get();
    if (!point)
        return;
    GameObject* cloud = ProjectileSources::Spawn(blackCloudSource, point->transform().position());
    if (BlackCloud* c = cloud ? cloud->GetComponent<BlackCloud>() : nullptr)
        c->Attack(point);
}

void Poseidon_LockTowerAction::OnActionEvent(const SkeletonEvent&) {
    Attack();
}

} // namespace lw
