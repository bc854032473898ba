#pragma once
// The upgrade ring around a point with towers: one upgrade button per tower
// of the stack (with its branch buttons), the sell button and the add-tower
// button for the upper tower.
//
// Contract
// - SetTowerPoint(point) opens the ring on the point, none closes it;
//   refused while lockPoint is set.
// - Selection: the first tap selects a button, the second runs its Action;
//   a branch button keeps its tower's button selected (its dependent).
// - The add-tower button shows while the stack holds fewer than 2 towers;
//   its lock when the bottom tower does not combine ("click_fail" then).
// - buttonControlSoldier shows while the point's soldier manager has
//   soldiers (a barracks on the point).
// - While open the ring follows its point on screen, and a touch that
//   begins outside it closes it.
// - While lockItem is set only the button whose object is
//   upgraderItemLocked answers.
// - Once the battle is called to its end the ring closes, locks and all,
//   and opens no more (TowerRing::BattleOver).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/SellUpgraderItem.h"
#include "towers/TowerRing.h"
#include "towers/TowerUpgraderItem.h"

#include <vector>

namespace lw {

class TowerPoint;
class UpgraderItem;

class TowerUpgraderTable final : public Component {
public:
    ObjectHandle ringObj;
    std::vector<Handle<TowerUpgraderItem>> towerUpgraderItems;
    Handle<SellUpgraderItem> sellUpgraderItem;
    ObjectHandle buttonAdd;
    ObjectHandle lockedAdd;
    ObjectHandle buttonControlSoldier;
    bool lockPoint = false;
    bool lockItem = false;
    ObjectHandle upgraderItemLocked;

    static TowerUpgraderTable* Instance();
    static void SetTowerPoint(TowerPoint* point);
    static bool IsSelecting(const TowerPoint* point);
    bool opening() const { return m_towerPoint.Get() != nullptr; }
    TowerPoint* towerPoint() const { return m_towerPoint.Get(); }
    UpgraderItem* upgradeItem() const { return m_upgradeItem.Get(); }
    // The button of stack position `towerIndex`, counted from 1.
    TowerUpgraderItem* GetTowerUpgraderItem(int towerIndex) const;
    GameObject* ButtonAdd() const { return buttonAdd.Get(); }

    void SelectUpgradeItem(UpgraderItem* item);
    void Setup();
    void OpenBuilderTable();
    void ControlSoldier() {}

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Reflect(Fields<TowerUpgraderTable>& f) {
        f.Field("ringObj", &TowerUpgraderTable::ringObj)
            .Field("towerUpgraderItems", &TowerUpgraderTable::towerUpgraderItems)
            .Field("sellUpgraderItem", &TowerUpgraderTable::sellUpgraderItem)
            .Field("buttonAdd", &TowerUpgraderTable::buttonAdd)
            .Field("lockedAdd", &TowerUpgraderTable::lockedAdd)
            .Field("buttonControlSoldier", &TowerUpgraderTable::buttonControlSoldier)
            .Field("lockPoint", &TowerUpgraderTable::lockPoint)
            .Field("lockItem", &TowerUpgraderTable::lockItem);
    }

private:
    void Open(TowerPoint* point);
    void Place();
    GameObject* ring() const;

    Handle<TowerPoint> m_towerPoint;
    TowerRing::Fit m_fit;
    Handle<UpgraderItem> m_upgradeItem;
};

} // namespace lw
