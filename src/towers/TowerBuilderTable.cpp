/*
 * Holds the state of the build ring: the point it is open on, the selected button and what each
 * button offers. SetTowerPoint leads to Open, which switches the point, clears the selection and
 * refills the buttons; taps on the buttons come back through SelectBuilderItem. The static calls
 * work through the scene instance set in Awake, so without one they do nothing or return false.
 */
#include "towers/TowerBuilderTable.h"

#include "data/GameSetup.h"
#include "data/ResourcesData.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "towers/Tower.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/TowerBuilderItem.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPointManager.h"
#include "towers/TowerRing.h"

#include <algorithm>

namespace lw {

TowerBuilderTable* TowerBuilderTable::Instance() {
    return SceneInstance<TowerBuilderTable>::Get();
}

void TowerBuilderTable::Awake() {
    SceneInstance<TowerBuilderTable>::Set(this);
    std::vector<TowerBuilderItem*> items;
    gameObject()->GetComponentsInChildren(items, true);
    // The order found here is the order of the kinds: Setup gives the button at index i the kind
    // at index i.
    for (TowerBuilderItem* i : items)
        m_items.emplace_back(i);
    TowerRing::HideAtWake(*this, ringObj);
    m_fit.Reserve();
}

GameObject* TowerBuilderTable::ring() const {
    return TowerRing::Visible(*this, ringObj);
}

void TowerBuilderTable::OnDestroy() {
    SceneInstance<TowerBuilderTable>::Clear(this);
}

void TowerBuilderTable::SetTowerPoint(TowerPoint* point) {
    if (TowerBuilderTable* t = Instance())
        t->Open(point);
}

bool TowerBuilderTable::IsSelecting(const TowerPoint* point) {
    TowerBuilderTable* t = Instance();
    return t && point && t->m_towerPoint.Get() == point;
}

void TowerBuilderTable::Open(TowerPoint* point) {
    // lockPoint refuses closing as well as opening, while the end of the battle refuses opening
    // only, so a null point still gets through.
    if (lockPoint || (point && TowerRing::BattleOver()))
        return;
    TowerRing::Switch(*this, ringObj, m_towerPoint, point);
    Place();
    SelectBuilderItem(nullptr);
    if (point) {
        // Setup decides which buttons are shown, so it runs before the refit.
        Setup();
        TowerRing::Refit(*this, ringObj, m_towerPoint, m_fit);
    }
}

void TowerBuilderTable::Place() {
    TowerRing::Place(*this, ringObj, m_towerPoint, m_fit);
}

// Null when no button carries the kind. Buttons that have no database, such as those not yet
// filled by Setup, are passed over.
TowerBuilderItem* TowerBuilderTable::GetTowerBuilderItem(TowerID id) const {
    for (const Handle<TowerBuilderItem>& h : m_items)
        if (TowerBuilderItem* i = h.Get())
            if (i->towerDatabase() && i->towerDatabase()->towerID == id)
                return i;
    return nullptr;
}

void TowerBuilderTable::Setup() {
    TowerPoint* point = m_towerPoint.Get();
    std::vector<TowerID> used = GameSetup::towersUsed();
    for (size_t i = 0; i < m_items.size(); ++i) {
        TowerBuilderItem* item = m_items[i].Get();
        if (!item)
            continue;
        // With three kinds in use and five buttons, indexes 3 and 4 get null and their buttons
        // hide.
        const TowerDatabase* db = i < used.size() ? ResourcesData::GetTowerDatabase(used[i]) : nullptr;
        bool open = false;
        if (db && point) {
            bool fits = point->countTowers() == 0 || db->combine;
            bool allowed = std::find(point->towersLocked.begin(), point->towersLocked.end(), db->towerID) ==
                           point->towersLocked.end();
            GameObject* source = TowerPointManager::GetTowerSource(*db);
            const Tower* tower = source ? source->GetComponent<Tower>() : nullptr;
            // A kind whose template or Tower component is missing stays visible but closed, since
            // only a null database hides a button.
            open = fits && allowed && tower && tower->playable();
        }
        item->Setup(db, open);
    }
}

void TowerBuilderTable::CloseInformation() {
    if (TowerBaseUpgradeInformation* p = towerInformation.Get())
        p->Close();
    if (TowerBaseUpgradeInformation* p = trooperInformation.Get())
        p->Close();
}

void TowerBuilderTable::SelectBuilderItem(TowerBuilderItem* item) {
    if (lockItem && item != builderItemLocked.Get())
        return;
    CloseInformation();
    TowerBuilderItem* previous = m_builderItem.Get();
    // Runs for a second tap on the same button too, so the preview is gone before Action builds
    // the real tower.
    if (previous) {
        previous->Select(false);
        previous->Try(false);
    }
    if (item) {
        item->Select(true);
        if (item == previous) {
            item->Action();
            // Asked for whether or not Action managed to build, so a refused build also ends the
            // selection of this point unless lockPoint holds the ring.
            SetTowerPoint(nullptr);
        } else {
            // The button keeps its own handle to the point, so a later Try(false) reaches the
            // point it previewed on even after the ring has switched to another. It must be set
            // before Try(true), which reads it.
            item->towerPoint = m_towerPoint;
            item->Try(true);
            if (const TowerDatabase* db = item->towerDatabase()) {
                TowerBaseUpgradeInformation* panel =
                    db->towerID == TowerID::trooper ? trooperInformation.Get() : towerInformation.Get();
                if (panel) {
                    panel->Setup(*db, {1, 0, 0});
                    panel->SetTarget(ring(), ring());
                }
            }
        }
    }
    m_builderItem = Handle<TowerBuilderItem>(item);
}

void TowerBuilderTable::Update() {
    if (TowerRing::CloseAtBattleEnd(*this))
        return;
    if (TowerRing::TouchedOutside(*this, ringObj, m_towerPoint, lockPoint))
        SetTowerPoint(nullptr);
}

void TowerBuilderTable::LateUpdate() {
    Place();
}

} // namespace lw
