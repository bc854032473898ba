/*
 * Runs the upgrade ring for one tower point at a time. Callers go through the static
 * SetTowerPoint(), which reaches the scene's instance and its Open(); that switches the point,
 * drops the selection and fills the buttons. m_towerPoint says where the ring is and whether it is
 * open, and m_upgradeItem which button the next tap would confirm. Update() closes the ring when
 * needed and LateUpdate() keeps it in place.
 */
#include "towers/TowerUpgraderTable.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "towers/MoveSoldierUpgraderItem.h"
#include "towers/SellUpgraderItem.h"
#include "towers/Tower.h"
#include "towers/TowerBuilderTable.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerRing.h"
#include "towers/TowerUpgraderItem.h"

namespace lw {

TowerUpgraderTable* TowerUpgraderTable::Instance() {
    return SceneInstance<TowerUpgraderTable>::Get();
}

void TowerUpgraderTable::Awake() {
    // Registered here and cleared in OnDestroy(); outside that span the static calls find no table
    // and do nothing.
    SceneInstance<TowerUpgraderTable>::Set(this);
    TowerRing::HideAtWake(*this, ringObj);
    m_fit.Reserve();
}

void TowerUpgraderTable::OnDestroy() {
    SceneInstance<TowerUpgraderTable>::Clear(this);
}

GameObject* TowerUpgraderTable::ring() const {
    return TowerRing::Visible(*this, ringObj);
}

void TowerUpgraderTable::SetTowerPoint(TowerPoint* point) {
    if (TowerUpgraderTable* t = Instance())
        t->Open(point);
}

bool TowerUpgraderTable::IsSelecting(const TowerPoint* point) {
    TowerUpgraderTable* t = Instance();
    // The point is tested first, otherwise a null point would match a closed ring.
    return t && point && t->m_towerPoint.Get() == point;
}

void TowerUpgraderTable::Open(TowerPoint* point) {
    // The battle's end blocks opening only: a null point still passes, so the ring can be closed
    // then.
    if (lockPoint || (point && TowerRing::BattleOver()))
        return;
    // Switch comes first, because Place(), Setup() and Refit() work on m_towerPoint. Refit follows
    // Setup(), which decides the buttons that show.
    TowerRing::Switch(*this, ringObj, m_towerPoint, point);
    SelectUpgradeItem(nullptr);
    if (point) {
        Place();
        Setup();
        TowerRing::Refit(*this, ringObj, m_towerPoint, m_fit);
    }
}

void TowerUpgraderTable::Place() {
    TowerRing::Place(*this, ringObj, m_towerPoint, m_fit);
}

TowerUpgraderItem* TowerUpgraderTable::GetTowerUpgraderItem(int towerIndex) const {
    // Positions count from 1 here but from 0 in Setup(): towerIndex 1 is towerUpgraderItems[0],
    // the bottom tower.
    if (towerIndex < 1 || towerIndex > int(towerUpgraderItems.size()))
        return nullptr;
    return towerUpgraderItems[size_t(towerIndex - 1)].Get();
}

void TowerUpgraderTable::Setup() {
    TowerPoint* point = m_towerPoint.Get();
    if (!point)
        return;
    for (size_t i = 0; i < towerUpgraderItems.size(); ++i)
        if (TowerUpgraderItem* item = towerUpgraderItems[i].Get())
            item->Setup(point->GetTower(int(i)), point);
    const bool room = point->countTowers() < TowerPoint::kMaxTowers;
    const Tower* bottom = point->GetTower(0);
    const bool combines = bottom && bottom->database() && bottom->database()->combine;
    if (GameObject* add = buttonAdd.Get())
        add->SetActive(room);
    if (GameObject* lock = lockedAdd.Get())
        lock->SetActive(room && !combines);
    if (SellUpgraderItem* sell = sellUpgraderItem.Get())
        sell->Setup(point);
    if (GameObject* soldier = buttonControlSoldier.Get()) {
        const TowerPoint_SoldierManager* squad = point->gameObject()->GetComponent<TowerPoint_SoldierManager>();
        soldier->SetActive(squad && squad->hasSoldier());
        if (MoveSoldierUpgraderItem* move = soldier->GetComponent<MoveSoldierUpgraderItem>())
            move->SetTowerPoint(point);
    }
}

void TowerUpgraderTable::OpenBuilderTable() {
    if (lockItem && upgraderItemLocked.Get() != buttonAdd.Get())
        return;
    TowerPoint* point = m_towerPoint.Get();
    const Tower* bottom = point ? point->GetTower(0) : nullptr;
    // The conditions behind the add button are checked again, so a call made while it is locked or
    // hidden only plays the failure sound.
    if (!point || !bottom || !bottom->database() || !bottom->database()->combine ||
        point->countTowers() >= TowerPoint::kMaxTowers) {
        BattleServices().PlaySound("click_fail");
        return;
    }
    // Closes this ring before the builder ring opens on the same point; the local point is still
    // at hand after the close.
    SetTowerPoint(nullptr);
    TowerBuilderTable::SetTowerPoint(point);
}

void TowerUpgraderTable::SelectUpgradeItem(UpgraderItem* item) {
    if (lockItem && (!item || item->gameObject() != upgraderItemLocked.Get()))
        return;
    UpgraderItem* selected = m_upgradeItem.Get();
    // The old button is deselected unless the new one depends on it. Going from a tower's button
    // to one of its branch buttons therefore keeps the tower's selected.
    if (selected && (!item || item->dependent.Get() != selected)) {
        selected->Select(false);
        UpgraderItem* dep = selected->dependent.Get();
        // Going from one branch button to its sibling keeps the tower button both depend on; going
        // elsewhere deselects that one too.
        if (dep && (!item || item->dependent.Get() != dep))
            dep->Select(false);
    }
    if (item && item == selected) {
        item->Select(false);
        // The selection falls back to the dependent, or to none, before Action() runs, because
        // Action() may call this method again and must not find the button still selected.
        m_upgradeItem = item->dependent;
        item->Action();
        return;
    }
    if (item) {
        item->Select(true);
        m_upgradeItem = Handle<UpgraderItem>(item);
        return;
    }
    m_upgradeItem = nullptr;
}

void TowerUpgraderTable::Update() {
    // The battle's end is checked first and ends the update, so no touch is handled on a ring that
    // has just closed.
    if (TowerRing::CloseAtBattleEnd(*this))
        return;
    if (TowerRing::TouchedOutside(*this, ringObj, m_towerPoint, lockPoint))
        SetTowerPoint(nullptr);
}

void TowerUpgraderTable::LateUpdate() {
    Place();
}

} // namespace lw
