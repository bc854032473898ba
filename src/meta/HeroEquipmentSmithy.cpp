/*
 * Runs the merging of three items of the same kind and rank into one item of the next rank. Cell
 * taps go through Add and slot taps through Remove; both edit packs, the ordered choice that the
 * grid, the slots and the result preview are drawn from. Setup redraws the grid and hides the
 * result, then SetupSmithy fills the slots and reveals the result, so they must run in that order.
 * Both the plain merge and the purchased one end in the static Merge, which trusts only the stored
 * items. Show rebuilds everything from the store afterwards.
 */
#include "meta/HeroEquipmentSmithy.h"

#include "data/EquipmentDatabase.h"
#include "data/HeroDatabase.h"
#include "data/JsonParse.h"
#include "data/ResourcesData.h"
#include "data/SavePrefs.h"
#include "meta/BoardEquipmentUnlocked.h"
#include "meta/HeroEquipment.h"
#include "meta/OverlayPurchase.h"
#include "meta/PurchaseManager.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "shell/EffectManager.h"
#include "shell/GameNotice.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <algorithm>

namespace lw {
namespace {

constexpr const char* kSmithyOfferKey = "EquipmentOfferRankMax";
constexpr int kSmithyRankMax = 5;

// Works without an open smithy: the choice comes from the saved list, written by UpgradeMax as the
// hero id followed by the three keys. For example, [2, 11, 12, 15] means hero 2, merging 12 and 15
// into 11. The size test comes before front(), so an empty or malformed list ends in the warning.
void SmithyGrantRankMax() {
    const std::optional<std::vector<int>> target =
        JsonParse::FromJson<std::vector<int>>(SavePrefs::GetString(kSmithyOfferKey, ""));
    const HeroDatabase* hero =
        target && target->size() == 4 ? ResourcesData::GetHeroDatabase(HeroID(target->front())) : nullptr;
    if (!hero) {
        LW_LOG_WARN("top-rank equipment offer without a stored choice; nothing merged");
        return;
    }
    HeroEquipmentSmithy::Merge(*hero, std::vector<int>(target->begin() + 1, target->end()), true);
}

} // namespace

const std::pair<int, EquipmentRecord>& HeroEquipmentSmithyItem::equipment() const {
    // Static because the method returns a reference, which must outlive the call. Key -1 marks a
    // cell that has no preview.
    static const std::pair<int, EquipmentRecord> none{-1, EquipmentRecord{}};
    const EquipmentPreview* p = preview.Get();
    return p ? p->equipment : none;
}

void HeroEquipmentSmithyItem::Awake() {
    preview = Handle<EquipmentPreview>(gameObject()->GetComponent<EquipmentPreview>());
}

void HeroEquipmentSmithyItem::Select() {
    if (locked || used)
        return;
    if (HeroEquipmentSmithy* smithy = gameObject()->GetComponentInParent<HeroEquipmentSmithy>(true))
        smithy->Add(this);
}

void HeroEquipmentSmithyItem::Use(bool value) {
    used = value;
    ShowObject(usedObj, value);
}

void HeroEquipmentSmithyItem::Lock(bool value) {
    // A chosen cell is not locked even when asked to be, so this relies on Use having run first
    // for the same refresh.
    locked = value && !used;
    ShowObject(lockedObj, locked);
    if (EquipmentStar* s = star.Get())
        s->Activate(!locked);
}

void HeroEquipmentSmithyUsingItem::Awake() {
    preview = Handle<EquipmentPreview>(gameObject()->GetComponent<EquipmentPreview>());
}

void HeroEquipmentSmithyUsingItem::Select() {
    if (HeroEquipmentSmithy* smithy = gameObject()->GetComponentInParent<HeroEquipmentSmithy>(true))
        smithy->Remove(preview.Get());
}

void HeroEquipmentSmithy::Awake() {
    // Slots are kept in the order the child search returns them, and slot i later shows packs[i].
    // Clearing first keeps a second call from doubling the list.
    equipmentIns.clear();
    std::vector<HeroEquipmentSmithyUsingItem*> slots;
    gameObject()->GetComponentsInChildren<HeroEquipmentSmithyUsingItem>(slots, true);
    for (HeroEquipmentSmithyUsingItem* slot : slots)
        equipmentIns.push_back(Handle<EquipmentPreview>(slot->gameObject()->GetComponent<EquipmentPreview>()));
}

void HeroEquipmentSmithy::RegisterProducts() {
    PurchaseManager::RegisterProduct({kProductRankMax, "Equipment to the top rank", "$1.99"}, &SmithyGrantRankMax);
}

void HeroEquipmentSmithy::Show(const HeroDatabase* hero) {
    gameObject()->SetActive(true);
    heroDatabase = hero;
    // The pool may hand an old cell a different item, so choices made on the previous grid must
    // not survive this rebuild. Setup then needs the new cell list and the empty choice to unlock
    // every item.
    GenerateEquipments(hero);
    packs.clear();
    Setup();
    SetupSmithy();
}

void HeroEquipmentSmithy::Close() {
    // A marker still in flight calls SetupSmithy when it lands; with the choice emptied it finds
    // nothing to put in the slots.
    packs.clear();
    gameObject()->SetActive(false);
}

void HeroEquipmentSmithy::GenerateEquipments(const HeroDatabase* hero) {
    // Hiding both pools first keeps surplus cells of an earlier, larger grid from staying visible.
    for (std::vector<ObjectHandle>* pool : {&equipmentObjs, &equipmentEmptyObjs})
        for (const ObjectHandle& h : *pool)
            if (GameObject* o = h.Get())
                o->SetActive(false);
    equipmentItems.clear();
    const std::vector<std::pair<int, EquipmentRecord>> items =
        hero ? SortedEquipments(*hero) : std::vector<std::pair<int, EquipmentRecord>>{};
    m_cells = 0;
    // Five items give 28 cells, 23 of them empty; 40 items give 40 cells and no empty ones.
    const int cells = std::max(int(items.size()), kMinCells);
    for (int i = 0; i < cells; ++i) {
        const bool isItem = size_t(i) < items.size();
        GameObject* source = (isItem ? equimentItemSource : equimentItemEmptySource).Get();
        GameObject* cell =
            source ? PoolingObject::LookUpFromPool(isItem ? equipmentObjs : equipmentEmptyObjs, source) : nullptr;
        if (!cell)
            continue;
        // Pooled cells come back in their old places: each goes to the end, in grid order.
        cell->SetParent(equipmentItemParent.Get(), false);
        cell->SetAsLastSibling();
        cell->transform().SetLocalScale({1, 1, 1});
        // The grid's layout places the cell. It rewrites positions only when its
        // arrangement changes, so a position reset here would stick.
        ++m_cells;
        // Empty cells stop here and do not enter equipmentItems, so Setup neither marks nor locks
        // them.
        if (!isItem)
            continue;
        if (EquipmentPreview* p = cell->GetComponent<EquipmentPreview>())
            p->Setup(items[size_t(i)].first, items[size_t(i)].second);
        if (HeroEquipmentSmithyItem* item = cell->GetComponent<HeroEquipmentSmithyItem>())
            equipmentItems.push_back(Handle<HeroEquipmentSmithyItem>(item));
    }
}

void HeroEquipmentSmithy::Setup() {
    const HeroEquipmentSmithyItem* first = packs.empty() ? nullptr : packs.front().Get();
    for (const Handle<HeroEquipmentSmithyItem>& h : equipmentItems) {
        HeroEquipmentSmithyItem* c = h.Get();
        if (!c)
            continue;
        // Must precede Lock, which reads the used flag set here.
        c->Use(std::find(packs.begin(), packs.end(), h) != packs.end());
        const EquipmentRecord& item = c->equipment().second;
        // With nothing chosen no cell locks. After a first choice of rank 2, cells of another rank
        // or kind lock; at the third choice the size test locks every remaining unchosen cell.
        const bool lock = first && (item.rank != first->equipment().second.rank || int(packs.size()) >= kMerged ||
                                    item.equipmentID != first->equipment().second.equipmentID);
        c->Lock(lock);
    }
    if (EquipmentPreview* out = equipmentOut.Get())
        out->gameObject()->SetActive(false);
    // The result stays masked until SetupSmithy confirms a full choice, so a changed choice cannot
    // leave an old result on show.
    ShowObject(maskButtonUpgrade, true);
    ShowObject(maskButtonUpgradeMax, true);
    ShowObject(information, false);
    for (const Handle<Text>& h : {describeAbilitiesCurrent, describeAbilitiesNext})
        if (Text* t = h.Get())
            t->text.clear();
}

void HeroEquipmentSmithy::Add(HeroEquipmentSmithyItem* cell) {
    if (!cell || cell->locked || cell->used)
        return;
    // Rank 5 cannot go higher. Refusing it here also keeps the previewed result at rank 5 or
    // below.
    if (cell->equipment().second.rank >= kSmithyRankMax) {
        GameNotice::PushNoticeKey("notice_equipment_rankMax");
        return;
    }
    // The choice is recorded before the marker flies, so Setup already marks this cell used and a
    // second tap on it is ignored. Only the slot and the result wait for the landing.
    packs.push_back(Handle<HeroEquipmentSmithyItem>(cell));
    Setup();
    const size_t slot = packs.size() - 1;
    EquipmentPreview* target = slot < equipmentIns.size() ? equipmentIns[slot].Get() : nullptr;
    // Without a marker to fly (a screen with no hint marker set) the slot fills at once.
    const EffectManager* effects = EffectManager::Instance();
    if (!target || !effects || !effects->hintSource.Get()) {
        SetupSmithy();
        return;
    }
    // The handle covers a smithy destroyed during the flight. SetupSmithy reads packs at landing,
    // so a choice changed meanwhile is drawn as it then stands.
    EffectManager::Hint(cell->gameObject(), target->gameObject(), [self = Handle<HeroEquipmentSmithy>(this)] {
        if (HeroEquipmentSmithy* s = self.Get())
            s->SetupSmithy();
    });
}

void HeroEquipmentSmithy::Remove(const EquipmentPreview* slot) {
    if (!slot)
        return;
    // The slot is matched to its cell by item key, not by slot position.
    const int key = slot->equipment.first;
    const auto it = std::find_if(packs.begin(), packs.end(), [key](const Handle<HeroEquipmentSmithyItem>& h) {
        const HeroEquipmentSmithyItem* c = h.Get();
        return c && c->equipment().first == key;
    });
    if (it == packs.end())
        return;
    // Later choices move down one place: removing 11 from 11, 12, 15 leaves 12 and 15 in the first
    // two slots, the third is hidden, and 12 becomes the item that would be kept.
    packs.erase(it);
    Setup();
    SetupSmithy();
}

std::pair<int, EquipmentRecord> HeroEquipmentSmithy::GetEquipmentCombine() const {
    const HeroEquipmentSmithyItem* first = packs.empty() ? nullptr : packs.front().Get();
    if (!first)
        return {-1, EquipmentRecord{}};
    // Works on a copy, so the preview raises the rank without touching the cell or the store.
    std::pair<int, EquipmentRecord> result = first->equipment();
    result.second.rank += 1;
    return result;
}

void HeroEquipmentSmithy::SetupSmithy() {
    for (size_t i = 0; i < equipmentIns.size(); ++i) {
        EquipmentPreview* slot = equipmentIns[i].Get();
        if (!slot)
            continue;
        const HeroEquipmentSmithyItem* chosen = i < packs.size() ? packs[i].Get() : nullptr;
        slot->gameObject()->SetActive(chosen != nullptr);
        if (chosen)
            slot->Setup(chosen->equipment().first, chosen->equipment().second);
    }
    // Slots are refreshed for any number of choices, but the result part needs exactly three.
    if (int(packs.size()) != kMerged)
        return;
    const std::pair<int, EquipmentRecord> result = GetEquipmentCombine();
    if (EquipmentPreview* out = equipmentOut.Get()) {
        out->gameObject()->SetActive(true);
        out->Setup(result.first, result.second);
    }
    // Both masks go with three chosen, so the merge button is reachable.
    ShowObject(maskButtonUpgrade, false);
    ShowObject(maskButtonUpgradeMax, false);
    ShowObject(information, true);
    const EquipmentRecord& item = result.second;
    if (const EquipmentDatabase* kind = ResourcesData::GetEquipmentDatabase(item.equipmentID)) {
        // The result already carries the raised rank, so the current bonuses are read one rank
        // lower: a result of rank 3 compares ranks 2 and 3 at the same level.
        if (Text* t = describeAbilitiesCurrent.Get())
            t->text = kind->GetAbilities(item.rank - 1, item.level).GetDescribesParagraph();
        if (Text* t = describeAbilitiesNext.Get())
            t->text = kind->GetAbilities(item.rank, item.level).GetDescribesParagraph();
    }
}

// Keeps the order of choice, because Merge keeps the front key and deletes the others. Cells that
// no longer exist are skipped, and the shorter list is then refused by Merge.
std::vector<int> HeroEquipmentSmithy::ChosenKeys() const {
    std::vector<int> keys;
    for (const Handle<HeroEquipmentSmithyItem>& h : packs)
        if (const HeroEquipmentSmithyItem* c = h.Get())
            keys.push_back(c->equipment().first);
    return keys;
}

std::optional<std::pair<int, EquipmentRecord>> HeroEquipmentSmithy::Merge(const HeroDatabase& hero,
                                                                          const std::vector<int>& keys, bool toMax) {
    const HeroEquipments items = hero.GetEquipments();
    const auto first = keys.empty() ? items.end() : items.find(keys.front());
    bool sound = int(keys.size()) == kMerged && first != items.end() && first->second.rank < kSmithyRankMax;
    // Every key is checked before anything is written, so a refusal leaves the store unchanged.
    // The count test rejects a repeated key: 11, 11, 12 would otherwise pass as three items while
    // using up only two.
    for (size_t i = 0; sound && i < keys.size(); ++i) {
        const auto it = items.find(keys[i]);
        sound = it != items.end() && it->second.equipmentID == first->second.equipmentID &&
                it->second.rank == first->second.rank && std::count(keys.begin(), keys.end(), keys[i]) == 1;
    }
    if (!sound) {
        LW_LOG_WARN("equipment merge refused: the chosen items are no longer three of one kind and rank");
        return std::nullopt;
    }
    const std::pair<int, EquipmentRecord> merged =
        toMax ? hero.UpgradeMaxRankEquipment(keys.front()) : hero.UpgradeRankEquipment(keys.front());
    // Starts at 1 because the front key is the item just raised.
    for (size_t i = 1; i < keys.size(); ++i)
        hero.RemoveEquipment(keys[i]);
    return merged;
}

void HeroEquipmentSmithy::Merged(const std::optional<std::pair<int, EquipmentRecord>>& result) {
    if (result && PopupManager::Instance())
        if (BoardEquipmentUnlocked* popup =
                PopupManager::OpenPopup<BoardEquipmentUnlocked>(BoardEquipmentUnlocked::kName))
            popup->Setup(result->first, result->second);
    // Runs after a refusal too, so the grid drops items that are gone and the choice is cleared.
    // The popup is optional; the merge is already stored by then.
    Show(heroDatabase);
}

void HeroEquipmentSmithy::Upgrade() {
    if (int(packs.size()) < kMerged) {
        GameNotice::PushNoticeKey("notice_NotEnoughEquipmentEnchane");
        return;
    }
    if (!heroDatabase)
        return;
    Merged(Merge(*heroDatabase, ChosenKeys(), false));
}

void HeroEquipmentSmithy::UpgradeMax() {
    // The choice under way keeps its stored record until the store answers.
    if (!heroDatabase || int(packs.size()) != kMerged || OverlayPurchase::Buying(kProductRankMax))
        return;
    std::vector<int> target{int(heroDatabase->heroID)};
    for (int key : ChosenKeys())
        target.push_back(key);
    // Saved before the purchase starts, since the grant takes its hero and keys from this record
    // and not from the panel.
    SavePrefs::SetString(kSmithyOfferKey, JsonParse::ToJson(target));
    OverlayPurchase::Start(kProductRankMax, [self = Handle<HeroEquipmentSmithy>(this)](PurchaseOutcome outcome) {
        // Only redraws: the merge itself belongs to the grant. Any other outcome leaves the choice
        // in place for another try.
        if (HeroEquipmentSmithy* smithy = self.Get(); smithy && outcome == PurchaseOutcome::succeeded)
            smithy->Show(smithy->heroDatabase);
    });
}

} // namespace lw
