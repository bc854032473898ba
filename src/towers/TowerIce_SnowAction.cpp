/*
 * Runs the reload loop of the ice tower's branch weapons: Action starts a coroutine that waits
 * until the tower may attack, searches, calls the subclass's Attack and counts out timeAttack().
 * Without a tower attack the loop stays at its first wait.
 */
#include "towers/TowerIce_SnowAction.h"

#include "data/TowerData.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "towers/TowerEvents.h"
#include "towers/Tower_Attack.h"
#include "towers/Tower_Data.h"

namespace lw {

void TowerIce_SnowAction::Awake() {
    if (!tower_Attack)
        tower_Attack = Handle<Tower_Attack>(gameObject()->GetComponentInParent<Tower_Attack>(true));
    if (!tower_Data)
        tower_Data = Handle<Tower_Data>(gameObject()->GetComponentInParent<Tower_Data>(true));
}

const TowerIceData* TowerIce_SnowAction::stats() const {
    const Tower_Data* d = tower_Data.Get();
    return d ? d->current<TowerIceData>() : nullptr;
}

TowerPoint* TowerIce_SnowAction::towerPoint() const {
    const Tower_Attack* a = tower_Attack.Get();
    return a ? a->towerPoint() : nullptr;
}

void TowerIce_SnowAction::Log(const char* action) const {
    const Tower_Attack* a = tower_Attack.Get();
    if (const TowerPoint* point = towerPoint())
        TowerEvents::RecordAction(*point, a ? a->tower.Get() : nullptr, action);
}

void TowerIce_SnowAction::Action() {
    // Keeps a single loop per weapon; a second one would attack on its own reload and share
    // `time`.
    StopAllCoroutines();
    StartCoroutine(IEAction());
}

Routine TowerIce_SnowAction::IEAction() {
    co_await WaitEndOfFrame{};
    for (;;) {
        co_await WaitUntil([this] {
            const Tower_Attack* a = tower_Attack.Get();
            return a && a->canAttack();
        });
        Tower_Attack* a = tower_Attack.Get();
        // A zero reload skips the search and takes the wait below, without which the loop could
        // spin inside one frame.
        GameObject* found = a && timeAttack() > 0 ? a->FindTarget() : nullptr;
        if (!found) {
            co_await WaitForSeconds{kSearchGap};
            continue;
        }
        target = ObjectHandle(found);
        Attack(found);
        time = 0;
        // timeAttack() is read each frame, so a changed reload counts at once. With 1 s and frames
        // of 0.4 s the wait ends at 1.2 s, and the excess is dropped.
        while (time < timeAttack()) {
            co_await WaitNextFrame{};
            time += Time::deltaTime();
        }
    }
}

} // namespace lw
