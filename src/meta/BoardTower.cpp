/*
 * Lists the towers and drives the panel for the selected one. BoardTower::OnBegin has
 * TowerInventory fill a pooled list from the tower definitions and select the first entry. A tap
 * goes from the entry to the inventory, which moves the mark, hands the tower to the equip and
 * ability tables and redraws the panel in UISetup. Nothing here redraws directly after a purchase
 * or a lineup change: the stored data changes, and events bring the entries and the panel up to
 * date.
 */
#include "meta/BoardTower.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "data/TowerDatabase.h"
#include "meta/ImageSmooth.h"
#include "meta/ShowObject.h"
#include "meta/TowerAbilityTable.h"
#include "meta/TowerEquipTable.h"
#include "platform/GameObject.h"
#include "platform/ui/UIMethods.h"
#include "shell/AudioManager.h"
#include "shell/GameObjectRenderer.h"
#include "shell/GameScenes.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"

#include <algorithm>
#include <string>

namespace lw {

void TowerInventoryItem::Start() {
    // Entries are pooled and set up many times, so the flag keeps a repeated Start from adding the
    // listeners twice.
    if (m_listening)
        return;
    m_listening = true;
    // The callbacks hold a handle instead of the raw pointer and look it up on each event, so an
    // event arriving after the entry is gone does nothing.
    const Handle<TowerInventoryItem> self(this);
    EventDispatcher::AddEvent(
        EventID::TowersUsedChanged,
        [self](const std::any&) {
            if (TowerInventoryItem* i = self.Get())
                i->Setup(i->database);
        },
        this);
    EventDispatcher::AddEvent(
        EventID::TowerUnlocked,
        [self](const std::any& argument) {
            TowerInventoryItem* i = self.Get();
            // The pointer form of any_cast gives null for an argument of another type instead of
            // throwing, so such an event is ignored by the test below.
            const TowerID* id = std::any_cast<TowerID>(&argument);
            if (!i || !i->database || !id || *id != i->database->towerID)
                return;
            // The lock mark is refreshed first; selecting then redraws the panel, which replaces
            // the grey preview and the unlock button with the unlocked view.
            i->Setup(i->database);
            i->Select();
        },
        this);
}

void TowerInventoryItem::Setup(const TowerDatabase* tower) {
    database = tower;
    // A null tower clears database, which makes NoticeActivate false, but the images and marks
    // keep what they last showed.
    if (!tower)
        return;
    for (const Handle<Image>& h : {icon, iconGray})
        if (Image* i = h.Get())
            i->sprite = tower->icon;
    ShowObject(usedObj, tower->equipped());
    ShowObject(lockObj, !tower->unlocked());
}

void TowerInventoryItem::Select() {
    if (TowerInventory* inventory = gameObject()->GetComponentInParent<TowerInventory>(true))
        inventory->SelectTowerInventoryItem(this);
}

void TowerInventoryItem::Select(bool on) {
    ShowObject(selectObj, on);
}

bool TowerInventoryItem::NoticeActivate() {
    return database && database->canUpgradeSkill();
}

void TowerInventory::Start() {
    if (m_listening)
        return;
    m_listening = true;
    EventDispatcher::AddEvent(
        EventID::TowersUsedChanged,
        [self = Handle<TowerInventory>(this)](const std::any&) {
            if (TowerInventory* i = self.Get())
                i->UISetup();
        },
        this);
}

const TowerDatabase* TowerInventory::selected() const {
    const TowerInventoryItem* item = towerInventoryItem.Get();
    return item ? item->database : nullptr;
}

void TowerInventory::TowerListSetup() {
    // The handle list is rebuilt from nothing, while the pooled objects are hidden and kept for
    // reuse. Entries of an earlier, longer list therefore do not stay on screen.
    towerInventoryItems.clear();
    for (const ObjectHandle& h : towerInventoryItemObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = towerInventoryItemSource.Get();
    if (!source)
        return;
    for (const auto& tower : ResourcesData::GetTowerDatabases()) {
        if (!tower)
            continue;
        GameObject* entry = PoolingObject::LookUpFromPool(towerInventoryItemObjs, source);
        // A tower whose entry can't be made is skipped, and the rest are still listed.
        if (!entry)
            continue;
        entry->SetParent(towerInventoryItemParent.Get(), false);
        entry->transform().SetLocalScale({1, 1, 1});
        // The grid's layout places the cell. It rewrites positions only when its
        // arrangement changes, so a position reset here would stick.
        if (TowerInventoryItem* item = entry->GetComponent<TowerInventoryItem>()) {
            item->Setup(tower.get());
            // A reused entry may still carry the selection mark from the previous list.
            item->Select(false);
            towerInventoryItems.push_back(Handle<TowerInventoryItem>(item));
        }
    }
    // The old selection is dropped first, because its pooled entry may now stand for another
    // tower. With an empty list, null is selected and the panel keeps its last content.
    towerInventoryItem = {};
    SelectTowerInventoryItem(towerInventoryItems.empty() ? nullptr : towerInventoryItems.front().Get());
    // Posted last, so listeners find both the list and the selection complete.
    EventDispatcher::PostEvent(EventID::TowerInventoryChanged);
}

void TowerInventory::SelectTower(TowerID tower) {
    // A tower without an entry leaves the current selection as it is.
    for (const Handle<TowerInventoryItem>& h : towerInventoryItems)
        if (TowerInventoryItem* item = h.Get(); item && item->database && item->database->towerID == tower) {
            SelectTowerInventoryItem(item);
            return;
        }
}

void TowerInventory::SelectTowerInventoryItem(TowerInventoryItem* item) {
    // The old mark is cleared before the new one is set. In the reverse order, tapping the entry
    // already selected would leave it unmarked.
    if (TowerInventoryItem* previous = towerInventoryItem.Get())
        previous->Select(false);
    // A null entry, or one without a tower, marks nothing and plays no sound, yet it still
    // replaces the selection below.
    if (item && item->database) {
        item->Select(true);
        if (TowerEquipTable* table = equipTable.Get())
            table->ActivateItem(item->database->towerID);
        if (TowerAbilityTable* table = abilityTable.Get())
            table->Setup(item->database);
        AudioManager::PlaySoundStatic(item->database->sound());
    }
    // Must be stored before UISetup, which reads the tower through selected() and would otherwise
    // draw the previous one.
    towerInventoryItem = Handle<TowerInventoryItem>(item);
    UISetup();
}

void TowerInventory::UISetup() {
    const TowerDatabase* tower = selected();
    if (!tower)
        return;
    if (Text* t = towerNameText.Get())
        t->text = tower->towerName();
    // The text is requested for a fixed level, so it does not follow the player's upgrades of the
    // tower.
    if (Text* t = towerDescribeText.Get())
        t->text = tower->GetDescribe(TowerLevel{1, 0, 0});
    if (GameObjectRenderer* r = towerRen.Get())
        r->SetTemplate(tower->preview);
    if (GameObjectRenderer* r = towerRenGray.Get())
        r->SetTemplate(tower->previewGray);
    const bool unlocked = tower->unlocked();
    const bool stageCome = GameDatas::StageCurrent() >= tower->stageOpen;
    if (GameObjectRenderer* r = towerRen.Get())
        r->gameObject()->SetActive(unlocked);
    if (GameObjectRenderer* r = towerRenGray.Get())
        r->gameObject()->SetActive(!unlocked);
    // The four conditions exclude each other and cover every case, so one of the four objects is
    // meant to show at a time. For a locked tower with stageOpen 5, StageCurrent 4 gives the stage
    // notice and 5 gives the unlock button.
    ShowObject(buttonEquip, unlocked && !tower->equipped());
    ShowObject(buttonEquipped, unlocked && tower->equipped());
    ShowObject(buttonUnlock, !unlocked && stageCome);
    ShowObject(noticeUnlockStage, !unlocked && !stageCome);
    if (!unlocked) {
        if (Text* t = priceUnlockText.Get())
            t->text = TextIcon::crystal + " " + std::to_string(tower->priceUnlock);
        if (Text* t = noticeUnlockStageText.Get())
            t->text = LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(tower->stageOpen)});
    }
    if (TowerEquipTable* table = equipTable.Get())
        table->ActivateItem(tower->towerID);
}

void TowerInventory::Equip() {
    const TowerDatabase* tower = selected();
    // The same condition that shows buttonEquip, tested again because the state may have changed
    // since the panel was drawn.
    if (!tower || !tower->unlocked() || tower->equipped())
        return;
    if (TowerEquipTable* table = equipTable.Get())
        table->ActivateEquip(tower->towerID);
}

void TowerInventory::Remove() {
    const TowerDatabase* tower = selected();
    if (!tower)
        return;
    std::vector<TowerID> lineup = TowerEquipTable::StoredLineup();
    // The slot is overwritten with none and not erased, so the other towers keep their places:
    // removing B from {A, B, C} stores {A, none, C}. The search runs on a local copy, and nothing
    // is stored when the tower isn't in the lineup.
    const auto at = std::find(lineup.begin(), lineup.end(), tower->towerID);
    if (at == lineup.end())
        return;
    *at = TowerID::none;
    GameDatas::SetTowersUsed(lineup);
}

void TowerInventory::UnlockTowerByGem() {
    const TowerDatabase* tower = selected();
    if (!tower || tower->unlocked() || GameDatas::StageCurrent() < tower->stageOpen)
        return;
    const TowerID id = tower->towerID;
    GamePurchaser::UseCrystal(tower->priceUnlock, [id] {
        // Re-read by id: the payment's callback may run after the list was rebuilt.
        if (const TowerDatabase* paid = ResourcesData::GetTowerDatabase(id); paid && !paid->unlocked())
            paid->Unlock();
    });
}

void BoardTower::OnBegin() {
    // The inventory is looked up on the board's own object, so the two components must sit
    // together.
    if (TowerInventory* inventory = gameObject()->GetComponent<TowerInventory>())
        inventory->TowerListSetup();
}

bool BoardTower::NoticeActivate() {
    // The same test as TowerInventoryItem::NoticeActivate, but run over the definitions, so it
    // works before the list has been built.
    for (const auto& tower : ResourcesData::GetTowerDatabases())
        if (tower && tower->canUpgradeSkill())
            return true;
    return false;
}

void BoardTower::Register() {
    ComponentRegistry::Register<BoardTower>("BoardTower");
    ComponentRegistry::Register<TowerInventory>("TowerInventory");
    ComponentRegistry::Register<TowerInventoryItem>("TowerInventoryItem");
    ComponentRegistry::Register<TowerEquipTable>("TowerEquipTable");
    ComponentRegistry::Register<TowerEquipTableItem>("TowerEquipTableItem");
    ComponentRegistry::Register<TowerAbilityTable>("TowerAbilityTable");
    ComponentRegistry::Register<TowerAbilityItem>("TowerAbilityItem");
    ComponentRegistry::Register<ImageSmooth>("ImageSmooth");

    UIMethods::Register<BoardTower>("Close", &BoardTower::Close);
    UIMethods::Register<TowerInventory>("Equip", &TowerInventory::Equip);
    UIMethods::Register<TowerInventory>("Remove", &TowerInventory::Remove);
    UIMethods::Register<TowerInventory>("UnlockTowerByGem", &TowerInventory::UnlockTowerByGem);
    // Select has two overloads; the cast picks the one without arguments, which is the tap
    // handler.
    UIMethods::Register<TowerInventoryItem>("Select",
                                            static_cast<void (TowerInventoryItem::*)()>(&TowerInventoryItem::Select));
    UIMethods::Register<TowerEquipTable>("CloseEquip", &TowerEquipTable::CloseEquip);
    UIMethods::Register<TowerEquipTableItem>("Select", &TowerEquipTableItem::Select);
    UIMethods::Register<TowerAbilityItem>("Select",
                                          static_cast<void (TowerAbilityItem::*)()>(&TowerAbilityItem::Select));
    UIMethods::Register<TowerAbilityTable>("UnlockAllAbility", &TowerAbilityTable::UnlockAllAbility);

    AddMenuPart("Canvas/Boards", "shell/BoardTower", "BoardTower", false);
}

} // namespace lw
