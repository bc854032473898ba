#pragma once
// The upgrade button of one tower of the stack: its icon, the next level's
// price (or "Extra" from level 3, where the branch panel opens instead), the
// level pips and the two branch buttons.
//
// Contract
// - activate: a tower is set and (extra, or the gold covers the price);
//   the look follows every change of gold ("_EffectAmount" 0 /
//   "_BrightnessAmount" 1 when active, else 1 / 0.7).
// - Action below level 3: the tower levels up and only then the price is
//   taken, once, and "tower_upgraded" recorded; without gold "click_fail".
//   A tower that leaves its point on the upgrade is paid for without
//   touching its (pooled) object.
// Frame loop only.

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageMaterial.h"
#include "towers/TowerBaseUpgradeInformation.h"
#include "towers/TowerBranchUpgradeItem.h"
#include "towers/UpgraderItem.h"

#include <optional>
#include <vector>

namespace lw {

class Tower;
class TowerPoint;

class TowerUpgraderItem final : public UpgraderItem {
public:
    Handle<Image> icon;
    Handle<ImageMaterial> iconMaterial;
    Handle<Text> priceText;
    std::vector<ObjectHandle> nodes;
    ObjectHandle branchObj;
    std::vector<Handle<TowerBranchUpgradeItem>> branchUpgraders;
    Handle<TowerBaseUpgradeInformation> towerInformation;
    Handle<TowerBaseUpgradeInformation> trooperInformation;
    Handle<Tower> tower;
    Handle<TowerPoint> towerPoint;

    std::optional<int> price() const;
    bool extra() const;
    bool activate() const;
    bool branchActivate() const;
    GameObject* GetItemBranchUpgrader(int branch) const;

    void Setup(Tower* value, TowerPoint* point);
    void ExtraSetup(Tower* value);
    void SetState();
    using UpgraderItem::Select;
    void Select(bool value) override;
    void Action() override;

    void Start() override;

    static void Reflect(Fields<TowerUpgraderItem>& f) {
        ReflectBase(f);
        f.Field("icon", &TowerUpgraderItem::icon)
            .Field("iconMaterial", &TowerUpgraderItem::iconMaterial)
            .Field("priceText", &TowerUpgraderItem::priceText)
            .Field("nodes", &TowerUpgraderItem::nodes)
            .Field("branchObj", &TowerUpgraderItem::branchObj)
            .Field("branchUpgraders", &TowerUpgraderItem::branchUpgraders)
            .Field("towerInformation", &TowerUpgraderItem::towerInformation)
            .Field("trooperInformation", &TowerUpgraderItem::trooperInformation);
    }

private:
    void CloseInformation();
};

} // namespace lw
