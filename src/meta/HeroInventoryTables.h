#pragma once
// The hero board's detail tables for the selected hero: the skill table
// (basic and main skill raised with skill points, the intrinsic skills
// unlocked by level), the skin cards and the properties.
//
// Contract
// - A hero of level L has L skill points; each level of the basic or main
//   skill takes one, up to 18 each. Upgrade re-checks the hero (unlocked,
//   a point left, the skill below 18) when tapped; otherwise "click_fail".
//   ResetSkill is free and only for an unlocked hero.
// - An intrinsic skill unlocks for free once the hero is unlocked and its
//   level reaches the requirement; the button shows only then and Unlock
//   checks both again.
// - Skins: cards for the skins the hero has templates, large pictures and
//   prices for (the shortest of the three). Unlock pays the skin's crystals
//   and Select stores the chosen skin, both only for an unlocked hero and a
//   skin of the hero; a second tap in the same frame does nothing.
// - Properties: damage, hit points, attacks per second ("-" for an attack
//   time of 0), range, movement speed and revival time of the hero's level.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ImageColor.h"
#include "shell/ImageMaterial.h"

#include <functional>
#include <string>
#include <vector>

namespace lw {

class HeroDatabase;

class HeroInventorySkill final : public Component {
public:
    Handle<Image> icon;
    Handle<ImageMaterial> buttonUpgrade;
    ObjectHandle highlightObj;
    ObjectHandle pointParent;
    Handle<Text> describeText;
    std::function<void()> onUpgrade;
    std::string skillName;
    std::string describe;

    void Setup(const std::string& iconSprite, int countNode, std::string name, std::string describeLong,
               const std::string& sortDescribe, bool activeUpgrade, std::function<void()> upgrade);
    void Upgrade();
    void ShowInfo();
    void PingUpgrade();
    // The level nodes shown.
    int countNode() const { return m_countNode; }
    bool activeUpgrade() const { return m_activeUpgrade; }

    static void Reflect(Fields<HeroInventorySkill>& f) {
        f.Field("icon", &HeroInventorySkill::icon)
            .Field("buttonUpgrade", &HeroInventorySkill::buttonUpgrade)
            .Field("highlightObj", &HeroInventorySkill::highlightObj)
            .Field("pointParent", &HeroInventorySkill::pointParent)
            .Field("describeText", &HeroInventorySkill::describeText);
    }

private:
    int m_countNode = 0;
    bool m_activeUpgrade = false;
};

class HeroInventoryIntrinsic final : public Component {
public:
    Handle<Text> nameText;
    Handle<Text> describeToUnlockText;
    Handle<Image> icon;
    Handle<ImageMaterial> iconMaterial;
    Handle<ImageColor> border;
    ObjectHandle buttonUnlock;
    std::string skillName;
    std::string describe;
    int index = 1;
    const HeroDatabase* heroDatabase = nullptr;

    void Setup(const HeroDatabase* hero, int intrinsicIndex);
    void Unlock();
    void ShowInfo();

    static void Reflect(Fields<HeroInventoryIntrinsic>& f) {
        f.Field("nameText", &HeroInventoryIntrinsic::nameText)
            .Field("describeToUnlockText", &HeroInventoryIntrinsic::describeToUnlockText)
            .Field("icon", &HeroInventoryIntrinsic::icon)
            .Field("iconMaterial", &HeroInventoryIntrinsic::iconMaterial)
            .Field("border", &HeroInventoryIntrinsic::border)
            .Field("buttonUnlock", &HeroInventoryIntrinsic::buttonUnlock);
    }
};

class HeroInventorySkillTable final : public Component {
public:
    Handle<Text> upgradePointText;
    Handle<HeroInventorySkill> basic;
    Handle<HeroInventorySkill> mainSkill;
    std::vector<Handle<HeroInventoryIntrinsic>> intrinsics;
    ObjectHandle buttonReset;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);
    void SkillSetup(const HeroDatabase* hero);
    void IntrinsicSetup(const HeroDatabase* hero);
    void ResetSkill();
    void PingUpgrade();
    void UpgradeBasic();
    void UpgradeMainSkill();

    static void Reflect(Fields<HeroInventorySkillTable>& f) {
        f.Field("upgradePointText", &HeroInventorySkillTable::upgradePointText)
            .Field("basic", &HeroInventorySkillTable::basic)
            .Field("mainSkill", &HeroInventorySkillTable::mainSkill)
            .Field("intrinsics", &HeroInventorySkillTable::intrinsics)
            .Field("buttonReset", &HeroInventorySkillTable::buttonReset);
    }

private:
    void UpgradeSkill(bool mainSkillRow);
    uint64_t m_actedFrame = ~uint64_t(0);
};

class HeroSkinItem final : public Component {
public:
    Handle<Text> titleText;
    Handle<Text> priceUnlockText;
    Handle<Image> preview;
    ObjectHandle buttonUnlockByCrystal;
    ObjectHandle buttonSelect;
    ObjectHandle selectedObj;
    const HeroDatabase* database = nullptr;
    int skinIndex = 0;

    void Setup(const HeroDatabase* hero, int index);
    void UnlockByCrystal();
    void Unlock();
    void Select();
    void Start() override;

    static void Reflect(Fields<HeroSkinItem>& f) {
        f.Field("titleText", &HeroSkinItem::titleText)
            .Field("priceUnlockText", &HeroSkinItem::priceUnlockText)
            .Field("preview", &HeroSkinItem::preview)
            .Field("buttonUnlockByCrystal", &HeroSkinItem::buttonUnlockByCrystal)
            .Field("buttonSelect", &HeroSkinItem::buttonSelect)
            .Field("selectedObj", &HeroSkinItem::selectedObj);
    }

private:
    bool m_listening = false;
    uint64_t m_actedFrame = ~uint64_t(0);
};

class HeroInventorySkinTable final : public Component {
public:
    ObjectHandle skinItemSource;
    ObjectHandle skinItemParent;
    std::vector<ObjectHandle> skinObjs;
    const HeroDatabase* database = nullptr;

    // The skins a hero shows: bounded by its templates, pictures and prices.
    static int SkinCount(const HeroDatabase& hero);
    void Setup(const HeroDatabase* hero);
    void GenerateSkin();
    // The cards shown, in skin order.
    std::vector<HeroSkinItem*> shownItems() const;
    void OnEnable() override;

    static void Reflect(Fields<HeroInventorySkinTable>& f) {
        f.Field("skinItemSource", &HeroInventorySkinTable::skinItemSource)
            .Field("skinItemParent", &HeroInventorySkinTable::skinItemParent);
    }
};

class HeroPropertyItem final : public Component {
public:
    Handle<Text> valueText;

    void Setup(const std::string& value);

    static void Reflect(Fields<HeroPropertyItem>& f) { f.Field("valueText", &HeroPropertyItem::valueText); }
};

class HeroInventoryPropertiesTable final : public Component {
public:
    Handle<HeroPropertyItem> damageItem;
    Handle<HeroPropertyItem> healthyItem;
    Handle<HeroPropertyItem> speedAttackItem;
    Handle<HeroPropertyItem> rangeItem;
    Handle<HeroPropertyItem> movementItem;
    Handle<HeroPropertyItem> revivalItem;

    void Setup(const HeroDatabase* hero);
    // 1 / timeAttack with two decimals; "-" when the time is not positive.
    static std::string AttackSpeedText(float timeAttack);
    // The shortest text of the value ("2.5", "3").
    static std::string PlainNumber(float value);

    static void Reflect(Fields<HeroInventoryPropertiesTable>& f) {
        f.Field("damageItem", &HeroInventoryPropertiesTable::damageItem)
            .Field("healthyItem", &HeroInventoryPropertiesTable::healthyItem)
            .Field("speedAttackItem", &HeroInventoryPropertiesTable::speedAttackItem)
            .Field("rangeItem", &HeroInventoryPropertiesTable::rangeItem)
            .Field("movementItem", &HeroInventoryPropertiesTable::movementItem)
            .Field("revivalItem", &HeroInventoryPropertiesTable::revivalItem);
    }
};

} // namespace lw
