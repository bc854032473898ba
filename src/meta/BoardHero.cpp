/*
 * Drives the hero board: a list of hero cells, a detail panel for the selected hero, and tabs.
 * Every selection goes through SelectHeroInventoryItem, which moves the marker, stores m_selected
 * and has UISetup redraw the panel from heroSelected. Buying or upgrading does not redraw
 * directly; the cells listen for the hero events, set themselves up again and reselect themselves,
 * which refreshes the panel. BoardHero sits on top, choosing the tab and, on a real opening,
 * asking the inventory for a random locked hero.
 */
#include "meta/BoardHero.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/GamePurchaser.h"
#include "data/HeroDatabase.h"
#include "data/PetDatabase.h"
#include "data/ResourcesData.h"
#include "data/TextIcon.h"
#include "meta/HeroEquipment.h"
#include "meta/HeroInventoryTables.h"
#include "meta/IHeroInventoryPanel.h"
#include "meta/PetInventory.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/GameNotice.h"
#include "shell/HeroProcess.h"
#include "shell/InfoPopup.h"
#include "shell/LanguageManager.h"
#include "shell/PoolingObject.h"
#include "shell/PopupManager.h"

#include <any>

namespace lw {
namespace {

void BoardHeroText(const Handle<Text>& h, std::string value) {
    if (Text* t = h.Get())
        t->text = std::move(value);
}

// The pointer form of any_cast yields null for another payload type, so a mismatched event counts
// as no match and does not throw.
bool BoardHeroIsHero(const std::any& arg, HeroID hero) {
    const HeroID* id = std::any_cast<HeroID>(&arg);
    return id && *id == hero;
}

} // namespace

// Points are spendable while either track has room: a hero with its main skill at the maximum but
// basic levels left still qualifies. Both the cell notice and the board notice use this test, so
// they agree.
bool HeroCanSpendPoint(const HeroDatabase& hero) {
    return hero.unlocked() && hero.upgradePoint() > 0 && !(hero.isBasicMaxLevel() && hero.isMainSkillMaxLevel());
}

void HeroInventoryItem::Start() {
    // Guards against registering the same listeners twice.
    if (m_listening)
        return;
    m_listening = true;
    auto refresh = [self = Handle<HeroInventoryItem>(this)](const std::any& arg) {
        HeroInventoryItem* item = self.Get();
        if (!item || !item->database || !BoardHeroIsHero(arg, item->database->heroID))
            return;
        item->Setup(item->database);
        // Reselecting runs the inventory's UISetup, so price, level and buttons follow the change.
        // It also moves the selection to this hero if another one was selected, and plays its
        // voice if it has one.
        item->Select();
    };
    EventDispatcher::AddEvent(EventID::HeroUnlocked, refresh, this);
    EventDispatcher::AddEvent(EventID::HeroUpgraded, refresh, this);
    EventDispatcher::AddEvent(
        EventID::HeroSkinChanged,
        [self = Handle<HeroInventoryItem>(this)](const std::any& arg) {
            // A skin change only swaps the avatar here; unlike the refresh above, it leaves the
            // selection alone.
            HeroInventoryItem* item = self.Get();
            if (item && item->database && BoardHeroIsHero(arg, item->database->heroID))
                if (Image* i = item->icon.Get())
                    i->sprite = item->database->avatar();
        },
        this);
}

// A null hero makes a "coming soon" cell: placeholder icon, lock shown, level hidden. The other
// methods test database for null to recognise such a cell.
void HeroInventoryItem::Setup(const HeroDatabase* hero) {
    database = hero;
    if (!hero) {
        for (const Handle<Image>& h : {icon, iconGray})
            if (Image* i = h.Get())
                i->sprite = iconComingSoon;
        ShowObject(lockObj, true);
        ShowObject(levelObj, false);
        return;
    }
    for (const Handle<Image>& h : {icon, iconGray})
        if (Image* i = h.Get())
            i->sprite = hero->avatar();
    BoardHeroText(levelText, std::to_string(hero->level()));
    ShowObject(lockObj, !hero->unlocked());
    ShowObject(levelObj, hero->unlocked());
}

// The press handler, which goes through the inventory. The overload taking a bool only switches
// the marker and is what the inventory calls back, so the two do not recurse.
void HeroInventoryItem::Select() {
    if (!database) {
        GameNotice::PushNotice("Coming soon!");
        return;
    }
    if (HeroInventory* i = inventory.Get())
        i->SelectHeroInventoryItem(this);
}

void HeroInventoryItem::Select(bool value) {
    ShowObject(selectedObj, value);
}

bool HeroInventoryItem::NoticeActivate() {
    return database && HeroCanSpendPoint(*database);
}

void HeroInventory::Awake() {
    // The list is built once; a repeated Awake keeps the existing cells and selection.
    if (!m_built) {
        m_built = true;
        HeroListSetup();
    }
}

void HeroInventory::Start() {
    if (m_listening)
        return;
    m_listening = true;
    EventDispatcher::AddEvent(
        EventID::HeroEquipPetChanged,
        [self = Handle<HeroInventory>(this)](const std::any&) {
            // Equipping a pet changes only the pet reminder, so the rest of the panel is not
            // rebuilt.
            if (HeroInventory* i = self.Get())
                i->PetEquipmentNotice();
        },
        this);
    EventDispatcher::AddEvent(
        EventID::HeroSkinChanged,
        [self = Handle<HeroInventory>(this)](const std::any& arg) {
            HeroInventory* i = self.Get();
            const HeroDatabase* hero = i ? i->heroSelected() : nullptr;
            if (hero && BoardHeroIsHero(arg, hero->heroID))
                if (Image* image = i->heroPreviewImage.Get())
                    image->sprite = hero->largeImage();
        },
        this);
}

const HeroDatabase* HeroInventory::heroSelected() const {
    HeroInventoryItem* item = m_selected.Get();
    return item ? item->database : nullptr;
}

void HeroInventory::HeroListSetup() {
    heroInventoryItems.clear();
    // Cells of an earlier build are hidden first, so any that the new list does not need stay out
    // of sight.
    for (const ObjectHandle& h : heroInventoryItemObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    GameObject* source = heroInventoryItemSource.Get();
    if (!source)
        return;
    std::vector<const HeroDatabase*> entries;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero)
            entries.push_back(hero.get());
    // Null entries at the end become the "coming soon" cells.
    entries.insert(entries.end(), kComingSoonEntries, nullptr);
    bool first = true;
    for (const HeroDatabase* hero : entries) {
        GameObject* entry = PoolingObject::LookUpFromPool(heroInventoryItemObjs, source);
        HeroInventoryItem* item = entry ? entry->GetComponent<HeroInventoryItem>() : nullptr;
        if (!item)
            continue;
        entry->SetParent(heroInventoryItemParent.Get(), false);
        entry->transform().SetLocalScale({1, 1, 1});
        entry->transform().SetLocalPosition({0, 0, 0});
        item->Setup(hero);
        item->Select(false);
        // The cell needs this link before it can be pressed; without it Select() finds no
        // inventory and does nothing.
        item->inventory = Handle<HeroInventory>(this);
        heroInventoryItems.push_back(Handle<HeroInventoryItem>(item));
        // The first real hero becomes the selection, so the panel has something to show from the
        // start. A null entry never takes this place.
        if (hero && first) {
            first = false;
            SelectHeroInventoryItem(item);
        }
    }
}

// Selects a hero by id; when no cell has it, the current selection stays.
void HeroInventory::SelectHero(HeroID heroID) {
    for (const Handle<HeroInventoryItem>& h : heroInventoryItems)
        if (HeroInventoryItem* item = h.Get(); item && item->database && item->database->heroID == heroID) {
            SelectHeroInventoryItem(item);
            return;
        }
}

void HeroInventory::SelectHeroInventoryItem(HeroInventoryItem* item) {
    // The old marker goes off before the new one goes on. In the other order, reselecting the same
    // cell, as the refresh events do, would leave it unmarked.
    if (HeroInventoryItem* previous = m_selected.Get())
        previous->Select(false);
    if (item) {
        item->Select(true);
        if (item->database && !item->database->voices.empty())
            AudioManager::PlaySoundStatic(item->database->voices[0]);
    }
    // Must be stored before UISetup, which reads the hero back through heroSelected.
    m_selected = Handle<HeroInventoryItem>(item);
    UISetup();
}

void HeroInventory::SelectRandomHero() {
    const int count = GameDatas::countOpenBoardHero();
    // Early calls only count up and keep the current selection. If the limit were 3, the calls
    // finding 0, 1 and 2 would store 1, 2 and 3, and the fourth would be the first to pick. The
    // stored count then stops growing.
    if (count < kOpeningsBeforeRandom) {
        GameDatas::SetCountOpenBoardHero(count + 1);
        return;
    }
    std::vector<HeroInventoryItem*> locked;
    for (const Handle<HeroInventoryItem>& h : heroInventoryItems)
        if (HeroInventoryItem* item = h.Get(); item && item->database && !item->database->unlocked())
            locked.push_back(item);
    // A look, not game state: the menu's cosmetic source.
    if (!locked.empty())
        SelectHeroInventoryItem(locked[size_t(Random::Cosmetic().Range(0, int(locked.size())))]);
}

void HeroInventory::UISetup() {
    const HeroDatabase* h = heroSelected();
    // With no hero selected the panel keeps what it showed before.
    if (!h)
        return;
    const bool stageLocked = GameDatas::StageCurrent() < h->stageOpen;
    const bool unlocked = h->unlocked();
    const bool maxed = h->IsMaxLevel();
    // A dayFree of -1 means the hero has no free day and is bought with crystals; any other value
    // replaces the buy button with the day notice.
    const bool free = h->dayFree != -1;
    BoardHeroText(heroNameText, h->heroName());
    if (Image* i = heroPreviewImage.Get()) {
        i->sprite = h->largeImage();
        i->effectAmount = unlocked ? 0.0f : 1.0f;
    }
    if (HeroProcess* p = heroProcess.Get())
        p->Setup(h->level(), h->exp(), h->expForLevel());
    // These five conditions exclude each other, so one of the objects is asked to show at a time.
    // The stage lock wins over everything; then an unlocked hero gets the upgrade button or the
    // max label, and a locked one the crystal button or the free-day notice. For example, stage 5
    // with stageOpen 8 shows just the stage notice, even for an unlocked hero.
    ShowObject(buttonUpgrade, !stageLocked && unlocked && !maxed);
    ShowObject(maxObj, !stageLocked && unlocked && maxed);
    ShowObject(buttonUnlockByCrystal, !stageLocked && !unlocked && !free);
    ShowObject(noticeFreeAtDay, !stageLocked && !unlocked && free);
    ShowObject(noticeUnlockAtStage, stageLocked);
    BoardHeroText(priceUpgradeText, TextIcon::gem + " " + std::to_string(h->priceUpgradeForLevel()));
    BoardHeroText(noticeUnlockAtStageText,
                  LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(h->stageOpen)}));
    BoardHeroText(noticeUnlockAtDayText,
                  LanguageManager::GetTextFormat("notice_unlockFreeAtDay", {std::to_string(h->dayFree)}));
    if (!stageLocked && !unlocked)
        BoardHeroText(priceUnlockText, TextIcon::crystal + " " + std::to_string(h->PriceUnlock()));
    if (HeroInventorySkillTable* t = skillTable.Get())
        t->Setup(h);
    if (HeroInventorySkinTable* t = skinTable.Get())
        t->Setup(h);
    if (HeroInventoryPropertiesTable* t = propertiesTable.Get())
        t->Setup(h);
    if (GameObject* slot = equipmentSlot.Get()) {
        std::vector<IHeroInventoryPanel*> panels;
        // The true argument includes inactive children, so panels on a hidden tab are set up as
        // well and are current when shown.
        slot->GetComponentsInChildren<IHeroInventoryPanel>(panels, true);
        for (IHeroInventoryPanel* panel : panels)
            panel->Setup(h);
    }
    if (HeroEquippedPet* p = heroEquippedPet.Get())
        p->Setup(h);
    PetEquipmentNotice();
}

// The reminder needs both sides: an unlocked hero without a pet, and at least one unlocked pet
// that no hero has equipped. With every pet in use it stays hidden.
void HeroInventory::PetEquipmentNotice() {
    const HeroDatabase* h = heroSelected();
    bool freePet = false;
    for (const auto& pet : ResourcesData::GetPetDatabases())
        freePet = freePet || (pet && pet->unlocked() && pet->heroEquipped() == HeroID::none);
    ShowObject(noticeUsePetObj, h && h->unlocked() && h->petEquipped() == PetID::none && freePet);
}

void HeroInventory::UnlockByCrystal() {
    const HeroDatabase* h = heroSelected();
    // Repeats the conditions under which UISetup shows the button, so a press that arrives in
    // another state spends nothing. m_actedFrame is shared with Upgrade: after either one acts,
    // further presses of both are ignored for the rest of that frame.
    if (!h || h->unlocked() || GameDatas::StageCurrent() < h->stageOpen || h->dayFree != -1 ||
        m_actedFrame == Time::frameCount())
        return;
    m_actedFrame = Time::frameCount();
    GamePurchaser::UseCrystal(h->PriceUnlock(), [self = Handle<HeroInventory>(this)] {
        if (HeroInventory* i = self.Get())
            i->Unlock();
    });
}

// Takes no payment itself; UnlockByCrystal calls it from the callback of the crystal purchase.
void HeroInventory::Unlock() {
    const HeroDatabase* h = heroSelected();
    if (!h)
        return;
    h->Unlock();
    ShowObjectFor(unlockObj, kEffectShowSeconds);
    AudioManager::PlaySoundStatic("unlock");
}

void HeroInventory::Upgrade() {
    const HeroDatabase* h = heroSelected();
    if (!h || !h->unlocked() || GameDatas::StageCurrent() < h->stageOpen || h->IsMaxLevel() ||
        m_actedFrame == Time::frameCount())
        return;
    m_actedFrame = Time::frameCount();
    // The callback keeps h, so the upgrade goes to the hero whose price was charged even if the
    // selection has moved or the inventory is gone. Only the skill table's ping depends on the
    // inventory still existing.
    GamePurchaser::UseGem(h->priceUpgradeForLevel(), [self = Handle<HeroInventory>(this), h] {
        h->UpgradeLevel();
        if (HeroInventory* i = self.Get())
            if (HeroInventorySkillTable* t = i->skillTable.Get())
                t->PingUpgrade();
        AudioManager::PlaySoundStatic("upgrade_success");
    });
}

// The registry calls OnBegin both when the board opens and when the board
// above it closes; only an opening counts for the random preselection, so
// that coming back from the shop keeps the hero the player was looking at.
// While uncovered the board is already the top of the stack.
void BoardHero::OnBegin() {
    Board_UIs* boards = Board_UIs::Instance();
    const std::vector<std::string> stack = boards ? boards->OpenBoardNames() : std::vector<std::string>{};
    const bool uncovered = !stack.empty() && stack.back() == gameObject()->name;
    if (HeroInventory* inventory = gameObject()->GetComponent<HeroInventory>(); inventory && !uncovered)
        inventory->SelectRandomHero();
    // Runs in both cases, so coming back from a covering board returns to the first tab while the
    // selected hero stays.
    SelectTab(1);
}

// Tabs count from 1, while the vectors count from 0. An index out of range is logged, stored as 0
// and matches nothing: with 3 tabs, index 4 hides all three and sets every button image to 0.
void BoardHero::SelectTab(int tabIndex) {
    if (tabIndex < 1 || tabIndex > int(tabs.size()))
        LW_LOG_ERROR("hero board: no tab " + std::to_string(tabIndex));
    m_openTab = tabIndex >= 1 && tabIndex <= int(tabs.size()) ? tabIndex : 0;
    for (size_t i = 0; i < tabs.size(); ++i)
        ShowObject(tabs[i], tabIndex == int(i) + 1);
    for (size_t i = 0; i < buttons.size(); ++i)
        if (ImageUI* b = buttons[i].Get())
            b->SetIndex(tabIndex == int(i) + 1 ? 1 : 0);
}

void BoardHero::SelectTabEquipment() {
    if (GameDatas::StageCurrent() >= kStageEquipment) {
        // The tab is switched first, so it is already selected beneath the equipment board.
        SelectTab(kTabEquipment);
        // The hero's items, worn row and smithy are the equipment board's,
        // opened over this one on the selected hero.
        const HeroInventory* inventory = gameObject()->GetComponentInChildren<HeroInventory>(true);
        // Without an inventory OpenFor receives null.
        BoardHeroEquipment::OpenFor(inventory ? inventory->heroSelected() : nullptr);
        return;
    }
    InfoPopup* popup = PopupManager::OpenPopup<InfoPopup>("BasicInfoPopupSmall");
    if (!popup)
        return;
    // The tab number counts from 1, so its button sits one place lower. If that button is missing,
    // the popup is anchored at the board itself.
    const size_t at = size_t(kTabEquipment - 1);
    ImageUI* button = at < buttons.size() ? buttons[at].Get() : nullptr;
    const Vector3 anchor = (button ? button->gameObject() : gameObject())->transform().position();
    popup->Show(anchor.x, anchor.y, "",
                LanguageManager::GetTextFormat("notice_unlockAtStage", {std::to_string(kStageEquipment)}));
}

void BoardHero::ShowPet(PetID pet) {
    if (PetInventory* p = petInventory.Get())
        p->ShowPet(pet);
}

// Looks at the hero data and not at the cells, so the answer does not depend on the list having
// been built.
bool BoardHero::NoticeActivate() {
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && HeroCanSpendPoint(*hero))
            return true;
    return false;
}

} // namespace lw
