#include "towers/MoveSoldierUpgraderItem.h"

#include "battle/CameraManager.h"
#include "battle/ControlFlagSoldier.h"
#include "battle/ObjectsManager.h"
#include "platform/GameObject.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"

namespace lw {

GameObject* MoveSoldierUpgraderItem::CreateObject() {
    TowerUpgraderTable* table = TowerUpgraderTable::Instance();
    TowerPoint* point = table ? table->towerPoint() : nullptr;
    // The controls come after the towers in the battle root, so the flag is
    // looked up at the first use.
    if (!m_flag)
        m_flag = ObjectHandle(ObjectsManager::GetObject("ControlFlagSoldier"));
    GameObject* flag = m_flag.Get();
    if (!point || !flag)
        return nullptr;
    TowerPoint_SoldierManager* squad = point->gameObject()->GetComponent<TowerPoint_SoldierManager>();
    ControlFlagSoldier* control = flag->GetComponent<ControlFlagSoldier>();
    if (!squad || !squad->hasSoldier() || !control)
        return nullptr;
    control->SetTowerPoint(squad);
    return flag;
}

Camera* MoveSoldierUpgraderItem::GetCameraControl() {
    return CameraManager::GetCamera("main");
}

} // namespace lw
