#pragma once
// The stage board's team page: the hero list and the battle-team slots.
// The team lives in the player data (GameDatas::heroesUsed, "HeroesUsed");
// these widgets only show and edit it.
//
// HeroEquipInventory: Setup lists every unlocked hero in content order, then
// every locked hero whose stageOpen has come; rebuilt on HeroUnlocked and
// HeroUpgraded. GetEquipInventoryItem(hero): its entry or null.
// HeroEquipInventoryItem: avatar, level, in-team mark, lock; refreshed on
// HeroesUsedChanged. Select (tap): a locked hero opens "BoardHero" on that
// hero; an unlocked one joins the team while it has a free slot
// (GameDatas::maxSlotHero) and is not in it yet; stored entries naming no
// hero are dropped then, as they hold no slot.
// HeroEquipTable: slot i shows team entry i (an entry naming a hero without
// a definition shows an empty slot); refreshed on HeroesUsedChanged and
// HeroUpgraded. GetHeroEquipTableItemEmpty: the first slot without a hero,
// else the first slot.
// HeroEquipTableItem: locked while StageCurrent is below the slot's stage
// requirement (by its sibling index; a locked slot forgets its hero); the
// lock, filled or add look; a slot that gets a hero after showing none
// plays the hero's first voice. Select (tap): "poc", and a hero in the slot
// leaves the team; selects() counts the taps.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <vector>

namespace lw {

class HeroDatabase;
enum class HeroID : int32_t;

class HeroEquipInventoryItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Image> iconGray;
    Handle<Text> levelText;
    ObjectHandle selectObj;
    ObjectHandle levelObj;
    ObjectHandle lockObj;
    const HeroDatabase* database = nullptr;

    void Setup(const HeroDatabase* hero);
    void Select();
    void Start() override;

    static void Reflect(Fields<HeroEquipInventoryItem>& f) {
        f.Field("icon", &HeroEquipInventoryItem::icon)
            .Field("iconGray", &HeroEquipInventoryItem::iconGray)
            .Field("levelText", &HeroEquipInventoryItem::levelText)
            .Field("selectObj", &HeroEquipInventoryItem::selectObj)
            .Field("levelObj", &HeroEquipInventoryItem::levelObj)
            .Field("lockObj", &HeroEquipInventoryItem::lockObj);
    }

private:
    void Refresh();
    bool m_listening = false;
};

class HeroEquipInventory final : public Component {
public:
    ObjectHandle heroEquipInventoryItemSource;
    ObjectHandle heroEquipInventoryItemParent;
    std::vector<ObjectHandle> heroEquipInventoryItemObjs;
    std::vector<Handle<HeroEquipInventoryItem>> heroEquipInventoryItems;

    void Setup();
    HeroEquipInventoryItem* GetEquipInventoryItem(HeroID hero) const;
    void Start() override;

    static void Reflect(Fields<HeroEquipInventory>& f) {
        f.Field("heroEquipInventoryItemSource", &HeroEquipInventory::heroEquipInventoryItemSource)
            .Field("heroEquipInventoryItemParent", &HeroEquipInventory::heroEquipInventoryItemParent);
    }
};

class HeroEquipTableItem final : public Component {
public:
    Handle<Image> icon;
    Handle<Text> levelText;
    ObjectHandle normalObj;
    ObjectHandle addObj;
    ObjectHandle lockObj;
    Handle<Animator> anim;

    const HeroDatabase* database() const { return m_database; }
    bool locked() const { return m_locked; }
    // The taps on the slot so far (a menu guide waits for one).
    uint32_t selects() const { return m_selects; }
    void Setup(const HeroDatabase* hero);
    void Select();

    static void Reflect(Fields<HeroEquipTableItem>& f) {
        f.Field("icon", &HeroEquipTableItem::icon)
            .Field("levelText", &HeroEquipTableItem::levelText)
            .Field("normalObj", &HeroEquipTableItem::normalObj)
            .Field("addObj", &HeroEquipTableItem::addObj)
            .Field("lockObj", &HeroEquipTableItem::lockObj)
            .Field("anim", &HeroEquipTableItem::anim);
    }

private:
    const HeroDatabase* m_database = nullptr;
    bool m_locked = false;
    uint32_t m_selects = 0;
};

class HeroEquipTable final : public Component {
public:
    std::vector<HeroID> heroesUsed;
    std::vector<Handle<HeroEquipTableItem>> equipItems;

    void Setup();
    HeroEquipTableItem* GetHeroEquipTableItemEmpty() const;
    void Awake() override;
    void Start() override;
};

} // namespace lw
