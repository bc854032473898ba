#pragma once
// The equipment panel of the hero board: the shown hero's items, the
// information panel that wears, takes off and levels one item, and the row
// of worn items. The panel is its own template (kTemplate), which the hero
// board places in its equipment tab and feeds through Setup(hero); opened
// alone as the board "BoardHeroEquipment" it shows the first hero of the
// stored team (or the first hero) until Setup says otherwise.
//
// HeroEquipment contract
// - Setup(hero): one cell per item, sorted by kind, rank and level; the
//   no-equipment note iff the hero owns none, the smithy button iff it owns
//   some; the red dot iff it owns some and wears none. Refreshed on
//   HeroEquipmentChanged of its hero; the information panel is refreshed
//   then too, and closes when its item is gone.
// - ShowInfomationEquipment(key) opens the information panel on that item
//   (nothing for a key the hero does not own).
//
// HeroEquipmentInfomation contract
// - Every button re-reads the item by key and re-checks its own rule:
//   Equip while not worn and fewer than kMaxEquipment are worn; Remove while
//   worn; Upgrade below level 30, paying 6 x level + 40 crystals first (the
//   not-enough notice otherwise, nothing changes).
// - UpgradeMax (the top-level offer): the purchase kProductLevelMax through
//   the purchase manager; its grant sets the item kept in
//   "EquipmentOfferLevelMax" (hero and key) to level 30 if it still exists.
//   Any other answer changes nothing; a tap under way is ignored.
//
// HeroEquipmentUsedTable: slot i shows the hero's i-th worn item (stored
// order) while slots remain; the rest hidden. Show (its button) asks the
// hero board among its parents for tab 3. A tap on a slot asks that board
// for its equipment tab, then opens the slot's item in `heroEquipment`.
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "meta/HeroEquipmentSmithy.h"
#include "meta/MenuBoard.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/EquipmentPreview.h"

#include <map>
#include <utility>
#include <vector>

namespace lw {

class HeroDatabase;
class HeroEquipmentInfomation;
enum class HeroID : int32_t;

// The hero's items in the order every list shows them: kind, rank, level.
std::vector<std::pair<int, EquipmentRecord>> SortedEquipments(const HeroDatabase& hero);

class HeroEquipmentInventoryItem final : public Component {
public:
    Handle<EquipmentPreview> preview;
    void Awake() override;
    void Select();
};

class HeroEquipmentInfomation final : public Component {
public:
    static constexpr int kMaxEquipment = 7;
    static constexpr const char* kProductLevelMax = "equipmentLevelMax";

    Handle<EquipmentPreview> preview;
    Handle<Text> levelText;
    Handle<Text> describeText;
    Handle<Text> propertiesText;
    Handle<Text> priceUpgradeText;
    ObjectHandle buttonEquip;
    ObjectHandle buttonRemove;
    ObjectHandle buttonUpgrade;
    ObjectHandle buttonUpgradeMax;
    const HeroDatabase* hero = nullptr;
    int key = -1;

    void Show(const HeroDatabase* shownHero, int itemKey);
    void Close();
    void Equip();
    void Remove();
    void Upgrade();
    void UpgradeMax();
    // Registers the top-level offer with the purchase manager.
    static void RegisterProduct();

    static void Reflect(Fields<HeroEquipmentInfomation>& f) {
        f.Field("preview", &HeroEquipmentInfomation::preview)
            .Field("levelText", &HeroEquipmentInfomation::levelText)
            .Field("describeText", &HeroEquipmentInfomation::describeText)
            .Field("propertiesText", &HeroEquipmentInfomation::propertiesText)
            .Field("priceUpgradeText", &HeroEquipmentInfomation::priceUpgradeText)
            .Field("buttonEquip", &HeroEquipmentInfomation::buttonEquip)
            .Field("buttonRemove", &HeroEquipmentInfomation::buttonRemove)
            .Field("buttonUpgrade", &HeroEquipmentInfomation::buttonUpgrade)
            .Field("buttonUpgradeMax", &HeroEquipmentInfomation::buttonUpgradeMax);
    }

private:
    // The kept item as stored now; none once it is gone.
    const EquipmentRecord* Item(HeroEquipments& items) const;
};

class HeroEquipment final : public Component {
public:
    static constexpr const char* kTemplate = "shell/BoardHeroEquipment";

    ObjectHandle equipmentItemSource;
    ObjectHandle equipmentItemParent;
    ObjectHandle noticeNoEquipment;
    ObjectHandle buttonSmithy;
    Handle<HeroEquipmentInfomation> equipmentInfomation;
    Handle<HeroEquipmentSmithy> equipmentSmithy;
    ObjectHandle noticeObj;
    std::vector<ObjectHandle> equipmentObjs;
    std::map<int, Handle<EquipmentPreview>> previews;
    const HeroDatabase* database = nullptr;
    int idShowing = -1;

    void Setup(const HeroDatabase* hero);
    void NoticeEquipment();
    void ShowInfomationEquipment(int key);
    void ShowSmithy();
    void Start() override;

    static void Reflect(Fields<HeroEquipment>& f) {
        f.Field("equipmentItemSource", &HeroEquipment::equipmentItemSource)
            .Field("equipmentItemParent", &HeroEquipment::equipmentItemParent)
            .Field("noticeNoEquipment", &HeroEquipment::noticeNoEquipment)
            .Field("buttonSmithy", &HeroEquipment::buttonSmithy)
            .Field("equipmentInfomation", &HeroEquipment::equipmentInfomation)
            .Field("equipmentSmithy", &HeroEquipment::equipmentSmithy)
            .Field("noticeObj", &HeroEquipment::noticeObj);
    }

private:
    bool m_listening = false;
};

class HeroEquipmentUsedTable final : public Component {
public:
    std::vector<Handle<EquipmentPreview>> previews;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);
    void Show();
    void Awake() override;
    void Start() override;
};

class HeroEquipmentUsedTableItem final : public Component {
public:
    Handle<HeroEquipment> heroEquipment;
    void Select();
    static void Reflect(Fields<HeroEquipmentUsedTableItem>& f) {
        f.Field("heroEquipment", &HeroEquipmentUsedTableItem::heroEquipment);
    }
};

// The panel opened alone: Setup on the first team hero when it opens.
class BoardHeroEquipment final : public MenuBoard {
public:
    // Opens the board (through the menu's registry) on `hero`'s items and
    // worn row; the hero board's equipment tab calls it for its selected
    // hero. Nothing without a registry or a hero.
    static void OpenFor(const HeroDatabase* hero);

    void OnBegin() override;
    static void Register();
};

} // namespace lw
