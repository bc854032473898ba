/*
 * Passes taps to the ring's table and keeps the button's selected state and frame in step.
 */
#include "towers/UpgraderItem.h"

#include "platform/GameObject.h"
#include "towers/TowerUpgraderTable.h"

namespace lw {

void UpgraderItem::Awake() {
    if (!upgraderTable.Get())
        upgraderTable = Handle<TowerUpgraderTable>(gameObject()->GetComponentInParent<TowerUpgraderTable>(true));
}

void UpgraderItem::Select(bool value) {
    m_selected = value;
    if (GameObject* frame = selectObj.Get())
        frame->SetActive(value);
}

GameObject* UpgraderItem::RingOf() const {
    TowerUpgraderTable* t = upgraderTable.Get();
    return t ? t->gameObject() : nullptr;
}

// Changes nothing on the button itself; its state and frame move only through Select(bool).
void UpgraderItem::Select() {
    if (TowerUpgraderTable* t = upgraderTable.Get())
        t->SelectUpgradeItem(this);
}

} // namespace lw
