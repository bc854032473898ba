#pragma once
// The tower board's four abilities, bought in order with badges
// (GameDatas::Badges), and the unlock-all offer.
//
// TowerAbilityItem (ability `index`, 1 to 4) contract
// - available: the tower is unlocked and ability index - 1 is bought (or
//   index is 1); unlocked: ability index is bought.
// - Select (tap): the table selects it; a tap on the selected ability is the
//   buy action, Upgrade. Upgrade re-checks available, not bought and the
//   badges: then the badges are paid first, the ability is granted
//   (skillLevel + 1), the "Success" effect and "upgrade_success" play and
//   AbilityTowerUnlocked (tower, index) is posted. Short of badges it posts
//   PingBadges; every refused buy plays "click_fail". A second Upgrade of
//   the same ability finds it bought and pays nothing.
// - Refreshed on AbilityTowerUnlocked for its tower.
//
// TowerAbilityTable contract
// - Setup(tower) shows its abilities and the unlock-all offer while the
//   tower is unlocked with fewer than 4 abilities. SelectAbilityItem(none)
//   shows the tower information instead of an ability's. A touch that
//   begins outside the table clears the selection.
// - UnlockAllAbility (the offer's button): the purchase
//   ProductOf(tower) through the purchase manager, under the busy overlay.
//   Its grant (RegisterProducts) sets skillLevel 4; on success the table
//   posts AbilityTowerUnlocked (tower, 4) and shows the tower anew. Any
//   other answer changes nothing; a tap while a purchase is under way is
//   ignored.
// Frame loop only.

#include "meta/ImageSmooth.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/ScrollRectFixed.h"

#include <string>
#include <vector>

namespace lw {

class TowerAbilityTable;
class TowerDatabase;
enum class TowerID : int32_t;

class TowerAbilityItem final : public Component {
public:
    ObjectHandle selectObj;
    ObjectHandle selectUpgradeObj;
    ObjectHandle priceObj;
    ObjectHandle lockObj;
    ObjectHandle avaiableObj;
    Handle<ImageSmooth> icon;
    Handle<Text> priceText;
    int index = 1;
    const TowerDatabase* towerDatabase = nullptr;
    bool selected = false;

    bool available() const;
    bool unlocked() const;
    int price() const;
    bool enoughPointUpgrade() const;
    std::string abilityName() const;
    std::string abilityDescribe() const;

    void Setup(const TowerDatabase* tower);
    void Select();
    void Select(bool on);
    void Upgrade();
    void Start() override;

    static void Reflect(Fields<TowerAbilityItem>& f) {
        f.Field("selectObj", &TowerAbilityItem::selectObj)
            .Field("selectUpgradeObj", &TowerAbilityItem::selectUpgradeObj)
            .Field("priceObj", &TowerAbilityItem::priceObj)
            .Field("lockObj", &TowerAbilityItem::lockObj)
            .Field("avaiableObj", &TowerAbilityItem::avaiableObj)
            .Field("icon", &TowerAbilityItem::icon)
            .Field("priceText", &TowerAbilityItem::priceText)
            .Field("index", &TowerAbilityItem::index);
    }

private:
    void ShowMarks();
};

class TowerAbilityTable final : public Component {
public:
    ObjectHandle abilityInfomationObj;
    ObjectHandle towerInfomationObj;
    Handle<Text> abilityNameText;
    Handle<Text> abilityDescribeText;
    Handle<ScrollRectFixed> scrollRect;
    ObjectHandle unlockAllAbilitiesObj;
    std::vector<Handle<TowerAbilityItem>> towerAbilityItems;
    Handle<TowerAbilityItem> towerAbilityItem;
    const TowerDatabase* database = nullptr;

    // The purchase id of a tower's unlock-all offer.
    static std::string ProductOf(TowerID tower);
    // Registers the unlock-all offer of every tower kind with the purchase manager.
    static void RegisterProducts();

    void Setup(const TowerDatabase* tower);
    void SelectAbilityItem(TowerAbilityItem* item);
    void ShowInfo(TowerAbilityItem* item);
    void UnlockAllAbility();

    void Awake() override;
    void Start() override;
    void Update() override;

    static void Reflect(Fields<TowerAbilityTable>& f) {
        f.Field("abilityInfomationObj", &TowerAbilityTable::abilityInfomationObj)
            .Field("towerInfomationObj", &TowerAbilityTable::towerInfomationObj)
            .Field("abilityNameText", &TowerAbilityTable::abilityNameText)
            .Field("abilityDescribeText", &TowerAbilityTable::abilityDescribeText)
            .Field("scrollRect", &TowerAbilityTable::scrollRect)
            .Field("unlockAllAbilitiesObj", &TowerAbilityTable::unlockAllAbilitiesObj);
    }

private:
    void ShowOffer();
};

} // namespace lw
