/*
 * Hands a merged item to its preview cell and hides the popup again when closed.
 */
#include "meta/BoardEquipmentUnlocked.h"

#include "platform/GameObject.h"

namespace lw {

void BoardEquipmentUnlocked::Setup(int key, const EquipmentRecord& item) {
    if (EquipmentPreview* p = preview.Get())
        p->Setup(key, item);
}

void BoardEquipmentUnlocked::Close() {
    gameObject()->SetActive(false);
}

} // namespace lw
