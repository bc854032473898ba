#pragma once
// The tower board "BoardTower": every tower kind in content order, the
// selected one's preview and texts, its unlock with crystals, its place in
// the lineup (TowerEquipTable) and its abilities (TowerAbilityTable).
//
// BoardTower: OnBegin builds the list anew, which selects the first tower.
// NoticeActivate: some tower can buy its next ability (canUpgradeSkill).
//
// TowerInventory contract
// - TowerListSetup: one entry per tower definition, the first selected;
//   posts TowerInventoryChanged. SelectTower(id) selects that tower's entry.
// - UISetup shows the selected tower: coloured preview when unlocked, grey
//   when not; the lineup buttons when unlocked; the unlock price once
//   StageCurrent has reached its stageOpen, else "notice_unlockAtStage".
//   Refreshed on TowersUsedChanged.
// - Every button re-checks its own condition: Equip (not in the lineup,
//   unlocked) waits for a slot tap; Remove (in the lineup) empties the first
//   slot holding it, even the last tower; UnlockTowerByGem (locked, its
//   stage come) pays priceUnlock crystals and then unlocks it
//   (TowerUnlocked), or shows the not-enough notice and changes nothing.
//
// TowerInventoryItem: icon, in-lineup and lock marks; refreshed on
// TowersUsedChanged, and on TowerUnlocked of its tower, which also selects
// it. Select (tap): the inventory selects it.
// Frame loop only.

#include "meta/MenuBoard.h"
#include "meta/TowerAbilityTable.h"
#include "meta/TowerEquipTable.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GameObjectRenderer.h"
#include "shell/INotice.h"

#include <vector>

namespace lw {

class TowerDatabase;
class TowerInventory;
enum class TowerID : int32_t;

class TowerInventoryItem final : public Component, public INotice {
public:
    ObjectHandle selectObj;
    ObjectHandle usedObj;
    ObjectHandle lockObj;
    Handle<Image> icon;
    Handle<Image> iconGray;
    const TowerDatabase* database = nullptr;

    void Setup(const TowerDatabase* tower);
    void Select();
    void Select(bool on);
    bool NoticeActivate() override;
    void Start() override;

    static void Reflect(Fields<TowerInventoryItem>& f) {
        f.Field("selectObj", &TowerInventoryItem::selectObj)
            .Field("usedObj", &TowerInventoryItem::usedObj)
            .Field("lockObj", &TowerInventoryItem::lockObj)
            .Field("icon", &TowerInventoryItem::icon)
            .Field("iconGray", &TowerInventoryItem::iconGray);
    }

private:
    bool m_listening = false;
};

class TowerInventory final : public Component {
public:
    ObjectHandle towerInventoryItemSource;
    ObjectHandle towerInventoryItemParent;
    std::vector<ObjectHandle> towerInventoryItemObjs;
    std::vector<Handle<TowerInventoryItem>> towerInventoryItems;
    Handle<Text> towerNameText;
    Handle<Text> towerDescribeText;
    Handle<Text> priceUnlockText;
    Handle<Text> noticeUnlockStageText;
    Handle<GameObjectRenderer> towerRen;
    Handle<GameObjectRenderer> towerRenGray;
    ObjectHandle buttonEquip;
    ObjectHandle buttonEquipped;
    ObjectHandle buttonUnlock;
    ObjectHandle noticeUnlockStage;
    Handle<TowerAbilityTable> abilityTable;
    Handle<TowerEquipTable> equipTable;
    Handle<TowerInventoryItem> towerInventoryItem;

    const TowerDatabase* selected() const;
    void TowerListSetup();
    void SelectTower(TowerID tower);
    void SelectTowerInventoryItem(TowerInventoryItem* item);
    void UISetup();
    void Equip();
    void Remove();
    void UnlockTowerByGem();
    void Start() override;

    static void Reflect(Fields<TowerInventory>& f) {
        f.Field("towerInventoryItemSource", &TowerInventory::towerInventoryItemSource)
            .Field("towerInventoryItemParent", &TowerInventory::towerInventoryItemParent)
            .Field("towerNameText", &TowerInventory::towerNameText)
            .Field("towerDescribeText", &TowerInventory::towerDescribeText)
            .Field("priceUnlockText", &TowerInventory::priceUnlockText)
            .Field("noticeUnlockStageText", &TowerInventory::noticeUnlockStageText)
            .Field("towerRen", &TowerInventory::towerRen)
            .Field("towerRenGray", &TowerInventory::towerRenGray)
            .Field("buttonEquip", &TowerInventory::buttonEquip)
            .Field("buttonEquipped", &TowerInventory::buttonEquipped)
            .Field("buttonUnlock", &TowerInventory::buttonUnlock)
            .Field("noticeUnlockStage", &TowerInventory::noticeUnlockStage)
            .Field("abilityTable", &TowerInventory::abilityTable)
            .Field("equipTable", &TowerInventory::equipTable);
    }

private:
    bool m_listening = false;
};

class BoardTower final : public MenuBoard, public INotice {
public:
    void OnBegin() override;
    bool NoticeActivate() override;
    // Registers the board's components, its button methods and its menu part.
    static void Register();
};

} // namespace lw
