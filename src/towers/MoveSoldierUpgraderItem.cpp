#include "towers/MoveSoldierUpgraderItem.h"

#include "battle/camera/CameraManager.h"
#include "battle/controls/ControlFlagSoldier.h"
#include "battle/core/ObjectsManager.h"
#include "platform/GameObject.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerUpgraderTable.h"

namespace lw {

void MoveSoldierUpgraderItem::SetTowerPoint(TowerPoint* point) {
    m_towerPoint = Handle<TowerPoint>(point);
    m_soldierManager = Handle<TowerPoint_SoldierManager>(
        point ? point->gameObject()->GetComponent<TowerPoint_SoldierManager>() : nullptr);
}

void MoveSoldierUpgraderItem::PointerDown(PointerEventData& e) {
    TowerPoint* point = m_towerPoint.Get();
    // Closing the ring switches this button off, and a source switched off
    // while selected loses its selection: the ring closes first so that the
    // selection made by the press outlives it.
    TowerUpgraderTable::SetTowerPoint(nullptr);
    ObjectItem::PointerDown(e);
    if (point)
        point->ActiveRange(true);
}

void MoveSoldierUpgraderItem::OnSelect(bool selected) {
    ObjectItem::OnSelect(selected);
    if (TowerPoint_SoldierManager* squad = m_soldierManager.Get())
        squad->SelectSoldiers(selected);
    // A selection dropped without a flag drag (another control pressed, the
    // flag refused) would otherwise leave the range on the map.
    if (!selected)
        if (TowerPoint* point = m_towerPoint.Get(); point && !TowerUpgraderTable::IsSelecting(point))
            point->ActiveRange(false);
}

GameObject* MoveSoldierUpgraderItem::CreateObject() {
    // The controls come after the towers in the battle root, so the flag is
    // looked up at the first use.
    if (!m_flag)
        m_flag = ObjectHandle(ObjectsManager::GetObject("ControlFlagSoldier"));
    GameObject* flag = m_flag.Get();
    TowerPoint_SoldierManager* squad = m_soldierManager.Get();
    if (!flag || !squad || !squad->hasSoldier())
        return nullptr;
    ControlFlagSoldier* control = flag->GetComponent<ControlFlagSoldier>();
    if (!control)
        return nullptr;
    control->SetTowerPoint(squad);
    return flag;
}

Camera* MoveSoldierUpgraderItem::GetCameraControl() {
    return CameraManager::GetCamera("main");
}

} // namespace lw
