#pragma once
// The smithy overlay of the equipment panel: three items of one kind and
// one rank merge into one item of the next rank. No currency is paid.
//
// Contract
// - Show(hero): a fresh grid with nothing chosen: one cell per item (kind,
//   rank, level order) and empty cells up to kMinCells.
// - Once an item is chosen, only items of its kind and rank stay choosable,
//   and none once three are chosen. Choosing an item of rank 5 shows
//   "notice_equipment_rankMax" instead. A tap on a chosen slot unchooses it
//   (the first chosen stays the reference).
// - With three chosen the result (the first item one rank up, same key,
//   level and worn flag) and the bonuses before and after are shown, and
//   the merge button's mask is hidden.
// - Upgrade (merge): fewer than three chosen shows
//   "notice_NotEnoughEquipmentEnchane". Otherwise the three are re-read from
//   the store: they must still exist and share kind and rank below 5, or
//   the smithy is shown anew and nothing changes. The first item gets rank
//   + 1 and the popup "BoardEquipmentUnlocked" shows it; the other two are
//   deleted. A second merge of the same choice finds it gone.
// - UpgradeMax (the top-rank offer, three chosen): the purchase
//   kProductRankMax; its grant re-checks the three kept in
//   "EquipmentOfferRankMax" the same way and merges them to rank 5. Any
//   other answer changes nothing; a tap under way is ignored.
// Frame loop only.

#include "data/EquipmentRecord.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Text.h"
#include "shell/EquipmentPreview.h"
#include "shell/EquipmentStar.h"

#include <optional>
#include <utility>
#include <vector>

namespace lw {

class HeroDatabase;
class HeroEquipmentSmithy;

class HeroEquipmentSmithyItem final : public Component {
public:
    ObjectHandle usedObj;
    ObjectHandle lockedObj;
    Handle<EquipmentStar> star;
    Handle<EquipmentPreview> preview;
    bool locked = false;
    bool used = false;

    const std::pair<int, EquipmentRecord>& equipment() const;
    void Awake() override;
    void Select();
    void Use(bool value);
    void Lock(bool value);

    static void Reflect(Fields<HeroEquipmentSmithyItem>& f) {
        f.Field("usedObj", &HeroEquipmentSmithyItem::usedObj)
            .Field("lockedObj", &HeroEquipmentSmithyItem::lockedObj)
            .Field("star", &HeroEquipmentSmithyItem::star);
    }
};

class HeroEquipmentSmithyUsingItem final : public Component {
public:
    Handle<EquipmentPreview> preview;
    void Awake() override;
    void Select();
};

class HeroEquipmentSmithy final : public Component {
public:
    static constexpr int kMinCells = 28;
    static constexpr int kMerged = 3;
    static constexpr const char* kProductRankMax = "equipmentRankMax";

    ObjectHandle equimentItemSource;
    ObjectHandle equimentItemEmptySource;
    ObjectHandle equipmentItemParent;
    std::vector<Handle<EquipmentPreview>> equipmentIns;
    Handle<EquipmentPreview> equipmentOut;
    Handle<Text> describeAbilitiesCurrent;
    Handle<Text> describeAbilitiesNext;
    ObjectHandle maskButtonUpgrade;
    ObjectHandle maskButtonUpgradeMax;
    ObjectHandle information;
    std::vector<ObjectHandle> equipmentObjs;
    std::vector<ObjectHandle> equipmentEmptyObjs;
    std::vector<Handle<HeroEquipmentSmithyItem>> equipmentItems;
    std::vector<Handle<HeroEquipmentSmithyItem>> packs;
    const HeroDatabase* heroDatabase = nullptr;

    // The merge of three stored items of `hero`: keys checked to exist and
    // share kind and rank below 5; the first gets `rank` (none: + 1), the
    // others are deleted. Returns the merged item, none when refused.
    static std::optional<std::pair<int, EquipmentRecord>> Merge(const HeroDatabase& hero, const std::vector<int>& keys,
                                                                bool toMax);
    // Registers the top-rank offer with the purchase manager.
    static void RegisterProducts();

    void Show(const HeroDatabase* hero);
    void Close();
    void GenerateEquipments(const HeroDatabase* hero);
    void Setup();
    void SetupSmithy();
    void Add(HeroEquipmentSmithyItem* cell);
    void Remove(const EquipmentPreview* slot);
    std::pair<int, EquipmentRecord> GetEquipmentCombine() const;
    void Upgrade();
    void UpgradeMax();
    int cellCount() const { return m_cells; }

    void Awake() override;

    static void Reflect(Fields<HeroEquipmentSmithy>& f) {
        f.Field("equimentItemSource", &HeroEquipmentSmithy::equimentItemSource)
            .Field("equimentItemEmptySource", &HeroEquipmentSmithy::equimentItemEmptySource)
            .Field("equipmentItemParent", &HeroEquipmentSmithy::equipmentItemParent)
            .Field("equipmentOut", &HeroEquipmentSmithy::equipmentOut)
            .Field("describeAbilitiesCurrent", &HeroEquipmentSmithy::describeAbilitiesCurrent)
            .Field("describeAbilitiesNext", &HeroEquipmentSmithy::describeAbilitiesNext)
            .Field("maskButtonUpgrade", &HeroEquipmentSmithy::maskButtonUpgrade)
            .Field("maskButtonUpgradeMax", &HeroEquipmentSmithy::maskButtonUpgradeMax)
            .Field("information", &HeroEquipmentSmithy::information);
    }

private:
    std::vector<int> ChosenKeys() const;
    void Merged(const std::optional<std::pair<int, EquipmentRecord>>& result);
    int m_cells = 0;
};

} // namespace lw
