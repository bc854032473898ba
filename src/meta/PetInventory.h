#pragma once
// The hero board's pet list (tab 3) and the selected hero's pet picture.
//
// Contract
// - The cards are built once, in content order, and follow PetUnlocked,
//   PetUpgraded and HeroEquipPetChanged.
// - A card's buttons: unlock (crystals) for a locked pet whose stage has
//   come; upgrade (level x 1200 gems) below level 20; equip to the hero
//   selected in the hero list while no hero carries it; remove from
//   whichever heroes carry it. Each action re-checks its own condition when
//   tapped (equip needs a selected hero); a second tap in the same frame
//   does nothing. Too few crystals or gems: the purchaser's notice only.
// - Equip flies a hint from the card to the hero's pet picture, which shows
//   the new pet on arrival; remove refreshes the picture at once.
// - ShowPet(pet) scrolls to its card: end position 1 - index / (count - 1)
//   from the top, and the top when there is one card only.
// Frame loop only.

#include "data/PetID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class HeroDatabase;
class HeroInventory;
class PetDatabase;
class ScrollRectFixed;

class HeroEquippedPet final : public Component {
public:
    Handle<Image> image;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);
    void Setup(PetID petID);
    void Reload() { Setup(database); }

    static void Reflect(Fields<HeroEquippedPet>& f) { f.Field("image", &HeroEquippedPet::image); }
};

class PetInventoryItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Image> iconLock;
    Handle<Image> iconHero;
    Handle<Text> nameText;
    Handle<Text> levelText;
    Handle<Text> stageRequireText;
    Handle<Text> damageText;
    Handle<Text> speedAttackText;
    Handle<Text> rangeText;
    Handle<Text> healthyText;
    Handle<Text> crystalUnlockText;
    Handle<Text> gemUpgradeText;
    Handle<Text> describeText;
    ObjectHandle levelObj;
    ObjectHandle lockObj;
    ObjectHandle requireStageObj;
    ObjectHandle buttonUnlockByCrystal;
    ObjectHandle buttonUpgrade;
    ObjectHandle buttonEquip;
    ObjectHandle buttonRemove;
    ObjectHandle unlockEffect;
    Handle<HeroInventory> heroInventory;
    const PetDatabase* petDatabase = nullptr;

    void Setup(const PetDatabase* pet);
    void UnlockByCrystal();
    void Unlock();
    void Upgrade();
    void Equip();
    void Remove();
    void Start() override;

    static void Reflect(Fields<PetInventoryItem>& f) {
        f.Field("icon", &PetInventoryItem::icon)
            .Field("iconLock", &PetInventoryItem::iconLock)
            .Field("iconHero", &PetInventoryItem::iconHero)
            .Field("nameText", &PetInventoryItem::nameText)
            .Field("levelText", &PetInventoryItem::levelText)
            .Field("stageRequireText", &PetInventoryItem::stageRequireText)
            .Field("damageText", &PetInventoryItem::damageText)
            .Field("speedAttackText", &PetInventoryItem::speedAttackText)
            .Field("rangeText", &PetInventoryItem::rangeText)
            .Field("healthyText", &PetInventoryItem::healthyText)
            .Field("crystalUnlockText", &PetInventoryItem::crystalUnlockText)
            .Field("gemUpgradeText", &PetInventoryItem::gemUpgradeText)
            .Field("describeText", &PetInventoryItem::describeText)
            .Field("levelObj", &PetInventoryItem::levelObj)
            .Field("lockObj", &PetInventoryItem::lockObj)
            .Field("requireStageObj", &PetInventoryItem::requireStageObj)
            .Field("buttonUnlockByCrystal", &PetInventoryItem::buttonUnlockByCrystal)
            .Field("buttonUpgrade", &PetInventoryItem::buttonUpgrade)
            .Field("buttonEquip", &PetInventoryItem::buttonEquip)
            .Field("buttonRemove", &PetInventoryItem::buttonRemove)
            .Field("unlockEffect", &PetInventoryItem::unlockEffect);
    }

private:
    bool ActOnce();
    bool m_listening = false;
    uint64_t m_actedFrame = ~uint64_t(0);
};

class PetInventory final : public Component {
public:
    ObjectHandle petInventoryItemSource;
    ObjectHandle petInventoryParent;
    Handle<HeroEquippedPet> equippedPet;
    Handle<HeroInventory> heroInventory;
    Handle<ScrollRectFixed> scrollRect;
    std::vector<ObjectHandle> itemObjs;
    std::vector<Handle<PetInventoryItem>> items;

    void GenerateListPet();
    void ShowPet(PetID petID);
    void CallEquipPet(GameObject* start);
    void CallUnEquipPet();
    // The vertical end position ShowPet scrolls to for card `index` of `count`.
    static float ScrollEnd(int index, int count);
    void Awake() override;

    static void Reflect(Fields<PetInventory>& f) {
        f.Field("petInventoryItemSource", &PetInventory::petInventoryItemSource)
            .Field("petInventoryParent", &PetInventory::petInventoryParent)
            .Field("equippedPet", &PetInventory::equippedPet);
    }
};

} // namespace lw
