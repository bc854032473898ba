#pragma once
// The build ring: one button per tower kind taken into battle, around a
// point without towers (or for the upper tower of a stack). A button
// works by two taps: the first selects it (preview tower, range ring,
// information panel), the second builds.
//
// Contract
// - SetTowerPoint(point) opens the ring on the point, none closes it;
//   refused while lockPoint is set. Closing withdraws the preview.
// - Setup gives button i the kind towersUsed[i] (hidden beyond the list).
//   A button is open when the point is empty or the kind combines, the kind
//   is not in the point's towersLocked, and the kind's template carries its
//   attack; a closed button shows its lock.
// - While the ring is open it follows its point on screen, and a touch that
//   begins outside it closes it.
// - While lockItem is set only builderItemLocked can be selected.
// - Once the battle is called to its end the ring closes, locks and all,
//   and opens no more (TowerRing::BattleOver).
// Frame loop only.

#include "data/TowerID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/TowerRing.h"

#include <vector>

namespace lw {

class TowerBuilderItem;
class TowerPoint;

class TowerBuilderTable final : public Component {
public:
    // The ring's visible part, shown while it is open (the component's own
    // object stays active so that the ring is found before it first opens).
    ObjectHandle ringObj;
    Handle<TowerBaseUpgradeInformation> towerInformation;
    Handle<TowerBaseUpgradeInformation> trooperInformation;
    bool lockPoint = false;
    bool lockItem = false;
    Handle<TowerBuilderItem> builderItemLocked;

    static TowerBuilderTable* Instance();
    static void SetTowerPoint(TowerPoint* point);
    static bool IsSelecting(const TowerPoint* point);
    bool opening() const { return m_towerPoint.Get() != nullptr; }
    TowerPoint* towerPoint() const { return m_towerPoint.Get(); }
    TowerBuilderItem* builderItem() const { return m_builderItem.Get(); }
    TowerBuilderItem* GetTowerBuilderItem(TowerID id) const;
    const std::vector<Handle<TowerBuilderItem>>& towerBuilderItems() const { return m_items; }

    void SelectBuilderItem(TowerBuilderItem* item);
    void Setup();
    void CloseInformation();

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

    static void Reflect(Fields<TowerBuilderTable>& f) {
        f.Field("ringObj", &TowerBuilderTable::ringObj)
            .Field("towerInformation", &TowerBuilderTable::towerInformation)
            .Field("trooperInformation", &TowerBuilderTable::trooperInformation)
            .Field("lockItem", &TowerBuilderTable::lockItem)
            .Field("lockPoint", &TowerBuilderTable::lockPoint);
    }

private:
    void Open(TowerPoint* point);
    void Place();
    GameObject* ring() const;

    Handle<TowerPoint> m_towerPoint;
    TowerRing::Fit m_fit;
    Handle<TowerBuilderItem> m_builderItem;
    std::vector<Handle<TowerBuilderItem>> m_items;
};

} // namespace lw
