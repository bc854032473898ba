/*
 * Runs a repeating on/off cycle that raises the speed bonus of a tower point. ForceAbility stores
 * the point and starts the loop, the loop switches the bonus through Activate, and OnDestroyObject
 * stops the loop and takes back a bonus still on. The activate flag keeps additions and removals
 * in balance.
 */
#include "towers/TowerWizard_Ability.h"

#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "towers/Tower.h"
#include "towers/TowerEvents.h"
#include "towers/TowerPoint.h"
#include "towers/Tower_Attack.h"

namespace lw {

void TowerWizard_Ability::Awake() {
    if (!tower_Attack)
        tower_Attack = Handle<Tower_Attack>(gameObject()->GetComponent<Tower_Attack>());
    if (!buffsEff && !buffsEffSource.empty()) {
        GameObject* made = Templates::Instantiate(buffsEffSource, transform().position(), gameObject());
        if (made) {
            made->transform().SetLocalPosition({});
            made->SetActive(false);
        }
        buffsEff = ObjectHandle(made);
    }
}

void TowerWizard_Ability::ForceAbility(TowerPoint& point) {
    ShowPop("SpeedTowerPop");
    towerPoint = Handle<TowerPoint>(&point);
    // Ends the loop of an earlier call, so that two loops don't toggle the same flag.
    StopAllCoroutines();
    StartCoroutine(IEAbility());
}

Routine TowerWizard_Ability::IEAbility() {
    for (;;) {
        Activate(true);
        co_await WaitForSeconds{timeAction};
        Activate(false);
        co_await WaitForSeconds{timeLoad};
        // timeLoad is only the least pause: without a live tower_Attack that has a target, the
        // buff stays off. The first round skips this wait.
        co_await WaitUntil([this] {
            const Tower_Attack* attack = tower_Attack.Get();
            return attack && attack->target() != nullptr;
        });
    }
}

void TowerWizard_Ability::Activate(bool value) {
    TowerPoint* point = towerPoint.Get();
    // Asking for the current state again changes nothing, so xSpeed moves once per switch: 1
    // becomes 2, then 1 again.
    if (!point || value == activate)
        return;
    activate = value;
    point->ability.xSpeed += value ? 1.0f : -1.0f;
    GameObject* effect = buffsEff.Get();
    if (value) {
        if (effect) {
            effect->SetParent(point->gameObject());
            effect->transform().SetLocalPosition({});
            effect->SetActive(true);
        }
        if (Tower_Attack* attack = tower_Attack.Get()) {
            attack->ReloadImediate();
            TowerEvents::RecordAction(*point, attack->tower.Get(), "speedBuff");
        }
        return;
    }
    if (effect) {
        effect->SetActive(false);
        effect->SetParent(gameObject());
        effect->transform().SetLocalPosition({});
    }
}

void TowerWizard_Ability::OnDestroyObject() {
    // The loop stops first, so it can't switch the buff on again afterwards.
    StopAllCoroutines();
    Activate(false);
}

} // namespace lw
