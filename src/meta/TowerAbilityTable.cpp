/*
 * Shows a tower's abilities and sells them, singly for badges or all at once through a purchase.
 * Setup hands one tower to the items, which work out their locked, bought and buyable looks from
 * it on demand. A tap goes from the item up to the table, which remembers the chosen item and
 * sends a repeated tap back down to Upgrade. Both ways of buying end in AbilityTowerUnlocked,
 * whose listeners, added in Start, redraw the items and the offer.
 */
#include "meta/TowerAbilityTable.h"

#include "data/EnumNames.h"
#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/ResourcesData.h"
#include "data/TowerDatabase.h"
#include "meta/ChildHandles.h"
#include "meta/ImageSmooth.h"
#include "meta/OverlayPurchase.h"
#include "meta/PurchaseManager.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/PhaseInput.h"
#include "shell/PoolingManager.h"
#include "shell/ScrollRectFixed.h"

#include <utility>

namespace lw {

// Stays true once the ability is bought, so code that means buyable also tests !unlocked().
bool TowerAbilityItem::available() const {
    return towerDatabase && towerDatabase->unlocked() && (index == 1 || towerDatabase->IsUnlockedSkill(index - 1));
}

bool TowerAbilityItem::unlocked() const {
    return towerDatabase && towerDatabase->IsUnlockedSkill(index);
}

// Abilities count from 1 and the price list from 0, so ability 3 reads element 2. Without a tower,
// or with an index outside the list, the price is 0.
int TowerAbilityItem::price() const {
    if (!towerDatabase || index < 1 || size_t(index) > towerDatabase->priceUpgradeAbilities.size())
        return 0;
    return towerDatabase->priceUpgradeAbilities[size_t(index - 1)];
}

bool TowerAbilityItem::enoughPointUpgrade() const {
    return GameDatas::Badges() >= price();
}

std::string TowerAbilityItem::abilityName() const {
    return towerDatabase ? towerDatabase->GetAbilityName(index) : "";
}

std::string TowerAbilityItem::abilityDescribe() const {
    if (!towerDatabase)
        return "";
    return towerDatabase->GetAbilityDescribe(index).value_or("");
}

void TowerAbilityItem::Start() {
    EventDispatcher::AddEvent(
        EventID::AbilityTowerUnlocked,
        [self = Handle<TowerAbilityItem>(this)](const std::any& argument) {
            // The pointer form of any_cast gives null for another type, so posters must send
            // exactly std::pair<TowerID, int>. The ability number is not compared, because buying
            // ability 2 also makes ability 3 available.
            TowerAbilityItem* item = self.Get();
            const auto* pair = std::any_cast<std::pair<TowerID, int>>(&argument);
            if (item && item->towerDatabase && pair && pair->first == item->towerDatabase->towerID)
                item->Setup(item->towerDatabase);
        },
        this);
}

void TowerAbilityItem::Setup(const TowerDatabase* tower) {
    towerDatabase = tower;
    if (!tower)
        return;
    const size_t at = size_t(index - 1);
    if (ImageSmooth* i = icon.Get()) {
        if (index >= 1 && at < tower->iconAbilities.size())
            i->SetSprite(tower->iconAbilities[at]);
        i->SetGray(!unlocked());
    }
    if (Text* t = priceText.Get())
        t->text = std::to_string(price());
    ShowObject(priceObj, available());
    ShowObject(lockObj, !available());
    ShowMarks();
}

// An available ability not yet bought shows exactly one of the last two marks, depending on the
// selection; a bought or locked one shows neither.
void TowerAbilityItem::ShowMarks() {
    ShowObject(selectObj, selected);
    ShowObject(selectUpgradeObj, selected && !unlocked() && available());
    ShowObject(avaiableObj, !unlocked() && available() && !selected);
}

void TowerAbilityItem::Select() {
    if (TowerAbilityTable* table = gameObject()->GetComponentInParent<TowerAbilityTable>(true))
        table->SelectAbilityItem(this);
}

void TowerAbilityItem::Select(bool on) {
    selected = on;
    ShowMarks();
}

void TowerAbilityItem::Upgrade() {
    const TowerDatabase* tower = towerDatabase;
    const bool buyable = tower && !unlocked() && available();
    if (buyable && enoughPointUpgrade()) {
        // Paid before the grant, so that the listeners of the grant see the balance it leaves.
        GameDatas::SetBadges(GameDatas::Badges() - price());
        // The added level is this very ability: buyable means index - 1 is bought and index is
        // not, so buying ability 3 takes the level from 2 to 3.
        tower->UpgradeSkillLevel();
        PoolingManager::GetObjectPooled("Success", gameObject());
        AudioManager::PlaySoundStatic("upgrade_success");
        EventDispatcher::PostEvent(EventID::AbilityTowerUnlocked, std::pair<TowerID, int>(tower->towerID, index));
        return;
    }
    // Reached with buyable true only when badges are short; a locked or bought ability gives just
    // the sound.
    if (buyable)
        EventDispatcher::PostEvent(EventID::PingBadges);
    AudioManager::PlaySoundStatic("click_fail");
}

std::string TowerAbilityTable::ProductOf(TowerID tower) {
    return std::string("unlockAllAbilityTower_") + std::string(EnumName(tower));
}

void TowerAbilityTable::RegisterProducts() {
    for (const auto& tower : ResourcesData::GetTowerDatabases()) {
        if (!tower)
            continue;
        const TowerID id = tower->towerID;
        // The grant keeps the id by value because it outlives the loop. It sets the full level
        // outright instead of adding to it, so running it twice gives the same level.
        PurchaseManager::RegisterProduct({ProductOf(id), "All abilities of a tower", "$1.99"},
                                         [id] { GameDatas::SetTowerSkillLevel(id, TowerDatabase::kAbilityCount); });
    }
}

void TowerAbilityTable::Awake() {
    towerAbilityItems = ChildHandles<TowerAbilityItem>(*gameObject());
}

void TowerAbilityTable::Start() {
    SelectAbilityItem(nullptr);
    EventDispatcher::AddEvent(
        EventID::AbilityTowerUnlocked,
        [self = Handle<TowerAbilityTable>(this)](const std::any&) {
            if (TowerAbilityTable* t = self.Get())
                t->ShowOffer();
        },
        this);
}

void TowerAbilityTable::Update() {
    // Touches on the items have to count as over the table; otherwise the selection would be
    // dropped before the second tap and that tap could not buy.
    if (towerAbilityItem && PhaseInput::IsTouchDown() && !PhaseInput::IsPointerOverGameObject(gameObject()))
        SelectAbilityItem(nullptr);
}

void TowerAbilityTable::Setup(const TowerDatabase* tower) {
    database = tower;
    for (const Handle<TowerAbilityItem>& h : towerAbilityItems)
        if (TowerAbilityItem* item = h.Get())
            item->Setup(tower);
    ShowOffer();
}

void TowerAbilityTable::ShowOffer() {
    const TowerDatabase* tower = database;
    ShowObject(unlockAllAbilitiesObj, tower && tower->unlocked() && tower->skillLevel() < TowerDatabase::kAbilityCount);
}

void TowerAbilityTable::SelectAbilityItem(TowerAbilityItem* item) {
    ShowObject(abilityInfomationObj, item != nullptr);
    ShowObject(towerInfomationObj, item == nullptr);
    TowerAbilityItem* previous = towerAbilityItem.Get();
    if (previous)
        previous->Select(false);
    towerAbilityItem = {};
    if (!item) {
        if (ScrollRectFixed* s = scrollRect.Get())
            s->SetPosition({0, 1}, {0, 0});
        return;
    }
    item->Select(true);
    ShowInfo(item);
    // The first tap on ability 2 stores it below; the second finds it as previous and buys. The
    // stored item was emptied above and stays empty on this path, so a third tap selects again
    // instead of buying.
    if (item == previous) {
        item->Upgrade();
        SelectAbilityItem(nullptr);
        return;
    }
    towerAbilityItem = Handle<TowerAbilityItem>(item);
}

void TowerAbilityTable::ShowInfo(TowerAbilityItem* item) {
    if (!item)
        return;
    if (Text* t = abilityNameText.Get())
        t->text = item->abilityName();
    if (Text* t = abilityDescribeText.Get())
        t->text = item->abilityDescribe();
}

void TowerAbilityTable::UnlockAllAbility() {
    const TowerDatabase* tower = database;
    if (!tower || !tower->unlocked() || tower->skillLevel() >= TowerDatabase::kAbilityCount)
        return;
    // Copied now, since by the time of the answer the table may be gone or show another tower. The
    // event names the tower bought, while Setup redraws the one then shown.
    const TowerID id = tower->towerID;
    OverlayPurchase::Start(ProductOf(id), [self = Handle<TowerAbilityTable>(this), id](PurchaseOutcome outcome) {
        TowerAbilityTable* table = self.Get();
        if (outcome != PurchaseOutcome::succeeded)
            return;
        EventDispatcher::PostEvent(EventID::AbilityTowerUnlocked,
                                   std::pair<TowerID, int>(id, TowerDatabase::kAbilityCount));
        if (table)
            table->Setup(table->database);
    });
}

} // namespace lw
