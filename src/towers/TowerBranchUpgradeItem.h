#pragma once
// The button of one branch (1 or 2) of a tower from level 3 on: the next
// branch level's price, or "Max" at the branch's last node, and pips of
// the branch levels bought.
//
// Contract
// - Usable while the tower is at level 3 or on this branch; on the other
//   branch of a level-4 tower it shows the deactivated look with no price
//   and no pips.
// - activate: a tower is set and (at the last node, or the gold covers the
//   price); an inactive button is grey and does nothing, silently.
// - Action: the tower takes the branch and levels up; only then the price
//   is taken, once, "tower_upgraded" recorded and the branch's sound played
//   ("tower_last_upgrade" at its last node).
// Frame loop only.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/UpgraderItem.h"

#include <functional>
#include <optional>
#include <vector>

namespace lw {

class Tower;
class TowerPoint;

class TowerBranchUpgradeItem final : public UpgraderItem {
public:
    int branch = 1;
    Handle<Image> icon;
    Handle<Text> priceText;
    ObjectHandle activateObj;
    ObjectHandle deactivateObj;
    std::vector<ObjectHandle> nodes;
    std::vector<ObjectHandle> nodesDeactive;
    Handle<TowerBaseUpgradeInformation> towerInformation;
    Handle<TowerBaseUpgradeInformation> trooperInformation;
    std::function<void()> onAction;
    Handle<Tower> tower;
    Handle<TowerPoint> towerPoint;

    std::optional<int> price() const;
    bool usable() const;
    bool activate() const;
    // The tower's node on this branch (0 before it) and the branch's node count.
    int node() const;
    int maxNode() const;

    void Setup(Tower* value, TowerPoint* point);
    void SetState();
    using UpgraderItem::Select;
    void Select(bool value) override;
    void Action() override;

    void Start() override;

    static void Reflect(Fields<TowerBranchUpgradeItem>& f) {
        ReflectBase(f);
        f.Field("branch", &TowerBranchUpgradeItem::branch)
            .Field("icon", &TowerBranchUpgradeItem::icon)
            .Field("priceText", &TowerBranchUpgradeItem::priceText)
            .Field("activateObj", &TowerBranchUpgradeItem::activateObj)
            .Field("deactivateObj", &TowerBranchUpgradeItem::deactivateObj)
            .Field("nodes", &TowerBranchUpgradeItem::nodes)
            .Field("nodesDeactive", &TowerBranchUpgradeItem::nodesDeactive)
            .Field("towerInformation", &TowerBranchUpgradeItem::towerInformation)
            .Field("trooperInformation", &TowerBranchUpgradeItem::trooperInformation);
    }

private:
    void CloseInformation();
};

} // namespace lw
