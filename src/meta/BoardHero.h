#pragma once
// The hero board ("BoardHero"): the hero list on the left, the selected
// hero's panel on the right, split into tab pages.
//
// BoardHero contract
// - tabs[n - 1] is the page of tab n and buttons[n - 1] its button (sprite 1
//   while open). Tab 1 the information (skills, intrinsic skills,
//   properties), 2 the skins, 3 the pets, 4 the equipment, whose page holds
//   the object "EquipmentSlot" for the equipment panel (a panel there that
//   implements IHeroInventoryPanel follows the selected hero).
// - OnBegin (opened or uncovered): SelectTab(1), so coming back from the
//   shop after a not-enough notice shows the first tab again. An opening
//   (not an uncovering) also runs the random preselection (HeroInventory).
// - SelectTab(n): page i shown iff n = i + 1; a number outside the pages
//   hides every page and is logged.
// - SelectTabEquipment: from stage 19 the equipment tab; below, the small
//   tooltip "BasicInfoPopupSmall" with "notice_unlockAtStage" for 19 at the
//   equipment tab's own button (at the board when there is no such button).
// - ShowPet(pet): the pet list scrolls to that pet's card.
// - NoticeActivate: some unlocked hero has a skill point to spend on a skill
//   below its maximum.
//
// HeroInventory contract (a component of the board object itself)
// - The list is built once when it wakes: one entry per hero in content
//   order, then three "Coming soon!" entries; the first hero is selected
//   and speaks. Later changes reach the entries through events.
// - SelectHero(hero): selects that hero's entry; a hero without one changes
//   nothing. SelectRandomHero: the first nine calls only count
//   ("CountOpenBoardHero"); from the tenth, a random locked hero is
//   preselected (none when every hero is unlocked).
// - UnlockByCrystal / Upgrade re-check their own state before paying: unlock
//   only a locked hero whose stage has come and who is not free by day;
//   upgrade only an unlocked hero whose stage has come, below level 36. Too
//   few crystals or gems: the purchaser's notice, nothing else. A second tap
//   in the same frame does nothing.
// - UISetup refreshes the panel and the sub-tables for the selected hero.
// Frame loop only.

#include "data/HeroID.h"
#include "meta/HeroInventoryTables.h"
#include "meta/MenuBoard.h"
#include "meta/PetInventory.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/HeroProcess.h"
#include "shell/IBoardHero.h"
#include "shell/IHeroInventory.h"
#include "shell/INotice.h"
#include "shell/ImageUI.h"

#include <vector>

namespace lw {

class HeroDatabase;
class HeroInventory;

// True when a skill point waits for an unlocked hero's skills.
bool HeroCanSpendPoint(const HeroDatabase& hero);

class HeroInventoryItem final : public Component, public INotice {
public:
    Handle<Image> icon;
    Handle<Image> iconGray;
    std::string iconComingSoon;
    Handle<Text> levelText;
    ObjectHandle lockObj;
    ObjectHandle levelObj;
    ObjectHandle selectedObj;
    const HeroDatabase* database = nullptr;
    Handle<HeroInventory> inventory;

    void Setup(const HeroDatabase* hero);
    void Select();
    void Select(bool value);
    bool NoticeActivate() override;
    void Start() override;

    static void Reflect(Fields<HeroInventoryItem>& f) {
        f.Field("icon", &HeroInventoryItem::icon)
            .Field("iconGray", &HeroInventoryItem::iconGray)
            .Field("iconComingSoon", &HeroInventoryItem::iconComingSoon)
            .Field("levelText", &HeroInventoryItem::levelText)
            .Field("lockObj", &HeroInventoryItem::lockObj)
            .Field("levelObj", &HeroInventoryItem::levelObj)
            .Field("selectedObj", &HeroInventoryItem::selectedObj);
    }

private:
    bool m_listening = false;
};

class HeroInventory final : public Component, public IHeroInventory {
public:
    static constexpr int kComingSoonEntries = 3;
    static constexpr int kOpeningsBeforeRandom = 9;

    ObjectHandle heroInventoryItemSource;
    ObjectHandle heroInventoryItemParent;
    std::vector<ObjectHandle> heroInventoryItemObjs;
    std::vector<Handle<HeroInventoryItem>> heroInventoryItems;
    Handle<Text> heroNameText;
    Handle<Image> heroPreviewImage;
    Handle<HeroProcess> heroProcess;
    ObjectHandle buttonUpgrade;
    ObjectHandle maxObj;
    ObjectHandle buttonUnlockByCrystal;
    ObjectHandle noticeUnlockAtStage;
    ObjectHandle unlockObj;
    ObjectHandle noticeFreeAtDay;
    Handle<Text> priceUpgradeText;
    Handle<Text> priceUnlockText;
    Handle<Text> noticeUnlockAtStageText;
    Handle<Text> noticeUnlockAtDayText;
    Handle<HeroInventorySkillTable> skillTable;
    Handle<HeroInventorySkinTable> skinTable;
    Handle<HeroInventoryPropertiesTable> propertiesTable;
    Handle<HeroEquippedPet> heroEquippedPet;
    ObjectHandle noticeUsePetObj;
    // Holds the panels (IHeroInventoryPanel) that follow the selected hero.
    ObjectHandle equipmentSlot;

    const HeroDatabase* heroSelected() const;
    HeroInventoryItem* selectedItem() const { return m_selected.Get(); }
    void SelectHero(HeroID heroID) override;
    void SelectHeroInventoryItem(HeroInventoryItem* item);
    void SelectRandomHero();
    void Setup() { HeroListSetup(); }
    void HeroListSetup();
    void UISetup();
    void PetEquipmentNotice();
    void UnlockByCrystal();
    void Unlock();
    void Upgrade();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<HeroInventory>& f) {
        f.Field("heroInventoryItemSource", &HeroInventory::heroInventoryItemSource)
            .Field("heroInventoryItemParent", &HeroInventory::heroInventoryItemParent)
            .Field("heroNameText", &HeroInventory::heroNameText)
            .Field("heroPreviewImage", &HeroInventory::heroPreviewImage)
            .Field("heroProcess", &HeroInventory::heroProcess)
            .Field("buttonUpgrade", &HeroInventory::buttonUpgrade)
            .Field("maxObj", &HeroInventory::maxObj)
            .Field("buttonUnlockByCrystal", &HeroInventory::buttonUnlockByCrystal)
            .Field("noticeUnlockAtStage", &HeroInventory::noticeUnlockAtStage)
            .Field("unlockObj", &HeroInventory::unlockObj)
            .Field("noticeFreeAtDay", &HeroInventory::noticeFreeAtDay)
            .Field("priceUpgradeText", &HeroInventory::priceUpgradeText)
            .Field("priceUnlockText", &HeroInventory::priceUnlockText)
            .Field("noticeUnlockAtStageText", &HeroInventory::noticeUnlockAtStageText)
            .Field("noticeUnlockAtDayText", &HeroInventory::noticeUnlockAtDayText)
            .Field("skillTable", &HeroInventory::skillTable)
            .Field("skinTable", &HeroInventory::skinTable)
            .Field("propertiesTable", &HeroInventory::propertiesTable)
            .Field("heroEquippedPet", &HeroInventory::heroEquippedPet)
            .Field("noticeUsePetObj", &HeroInventory::noticeUsePetObj)
            .Field("equipmentSlot", &HeroInventory::equipmentSlot);
    }

private:
    Handle<HeroInventoryItem> m_selected;
    bool m_built = false;
    bool m_listening = false;
    uint64_t m_actedFrame = ~uint64_t(0);
};

class BoardHero final : public MenuBoard, public IBoardHero, public INotice {
public:
    static constexpr int kStageEquipment = 19;
    static constexpr int kTabEquipment = 4;

    std::vector<ObjectHandle> tabs;
    std::vector<Handle<ImageUI>> buttons;
    Handle<PetInventory> petInventory;

    void OnBegin() override;
    void SelectTab(int tabIndex) override;
    void SelectTabEquipment() override;
    void ShowPet(PetID pet) override;
    bool NoticeActivate() override;
    // The open tab's number, 0 when none is.
    int openTab() const { return m_openTab; }

    static void Reflect(Fields<BoardHero>& f) {
        f.Field("tabs", &BoardHero::tabs)
            .Field("buttons", &BoardHero::buttons)
            .Field("petInventory", &BoardHero::petInventory);
    }

private:
    int m_openTab = 0;
};

} // namespace lw
