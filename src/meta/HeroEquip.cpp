/*
 * Shows and edits the battle team stored in GameDatas. A tap on a list entry adds its hero and a
 * tap on a filled slot removes it; neither redraws itself, as both write the stored team and leave
 * the drawing to the HeroesUsedChanged listeners. The list is rebuilt from content when a hero is
 * unlocked or upgraded, and the table copies the stored team into its slots by position. Listeners
 * hold handles, so one whose component is gone does nothing.
 */
#include "meta/HeroEquip.h"

#include "data/EventDispatcher.h"
#include "data/GameDatas.h"
#include "data/HeroDatabase.h"
#include "data/ResourcesData.h"
#include "meta/ShowObject.h"
#include "platform/GameObject.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/IHeroInventory.h"
#include "shell/PoolingObject.h"

#include <algorithm>

namespace lw {
namespace {

bool HeroEquipInTeam(HeroID hero) {
    const std::vector<HeroID> team = GameDatas::heroesUsed();
    return std::find(team.begin(), team.end(), hero) != team.end();
}

} // namespace

void HeroEquipInventoryItem::Start() {
    // A second Start must not add a second listener, which would refresh the entry twice for each
    // change.
    if (m_listening)
        return;
    m_listening = true;
    EventDispatcher::AddEvent(
        EventID::HeroesUsedChanged,
        [self = Handle<HeroEquipInventoryItem>(this)](const std::any&) {
            if (HeroEquipInventoryItem* i = self.Get())
                i->Refresh();
        },
        this);
}

void HeroEquipInventoryItem::Setup(const HeroDatabase* hero) {
    database = hero;
    Refresh();
}

void HeroEquipInventoryItem::Refresh() {
    const HeroDatabase* hero = database;
    // The listener can fire before Setup has given the entry a hero.
    if (!hero)
        return;
    for (const Handle<Image>& h : {icon, iconGray})
        if (Image* i = h.Get())
            i->sprite = hero->avatar();
    if (Text* t = levelText.Get())
        t->text = std::to_string(hero->level());
    ShowObject(selectObj, HeroEquipInTeam(hero->heroID));
    ShowObject(levelObj, hero->unlocked());
    ShowObject(lockObj, !hero->unlocked());
}

void HeroEquipInventoryItem::Select() {
    const HeroDatabase* hero = database;
    if (!hero)
        return;
    // A locked hero never joins the team; the tap leads to the hero board instead, and the search
    // for its inventory includes switched-off children.
    if (!hero->unlocked()) {
        Board_UIs* boards = Board_UIs::Instance();
        GameObject* board = boards ? boards->OpenAndReturnBoard("BoardHero") : nullptr;
        if (IHeroInventory* inventory = board ? board->GetComponentInChildren<IHeroInventory>(true) : nullptr)
            inventory->SelectHero(hero->heroID);
        return;
    }
    // A stored hero without a definition holds no slot: it makes room.
    std::vector<HeroID> team = GameDatas::heroesUsed();
    // With 4 slots and 4 stored ids, one of them unknown, the team shrinks to 3 and the tapped
    // hero can join; counted as stored, the team would be full. The trimmed team is saved only if
    // the hero does join.
    std::erase_if(team, [](HeroID id) { return !ResourcesData::GetHeroDatabase(id); });
    if (int(team.size()) >= GameDatas::maxSlotHero() || HeroEquipInTeam(hero->heroID))
        return;
    team.push_back(hero->heroID);
    GameDatas::SetHeroesUsed(team);
}

void HeroEquipInventory::Start() {
    Setup();
    auto rebuild = [self = Handle<HeroEquipInventory>(this)](const std::any&) {
        if (HeroEquipInventory* i = self.Get())
            i->Setup();
    };
    EventDispatcher::AddEvent(EventID::HeroUnlocked, rebuild, this);
    EventDispatcher::AddEvent(EventID::HeroUpgraded, rebuild, this);
}

void HeroEquipInventory::Setup() {
    // All entries are hidden before reuse, so a shorter list leaves no old entry showing.
    for (const ObjectHandle& h : heroEquipInventoryItemObjs)
        if (GameObject* o = h.Get())
            o->SetActive(false);
    heroEquipInventoryItems.clear();
    GameObject* source = heroEquipInventoryItemSource.Get();
    if (!source)
        return;
    // Two passes over the same content put unlocked heroes first and keep content order within
    // each group. At stage 10, with A locked (opens at 8), B unlocked and C locked (opens at 12),
    // the list is B, A.
    std::vector<const HeroDatabase*> heroes;
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && hero->unlocked())
            heroes.push_back(hero.get());
    for (const auto& hero : ResourcesData::GetHeroDatabases())
        if (hero && !hero->unlocked() && hero->stageOpen <= GameDatas::StageCurrent())
            heroes.push_back(hero.get());
    for (const HeroDatabase* hero : heroes) {
        GameObject* entry = PoolingObject::LookUpFromPool(heroEquipInventoryItemObjs, source);
        if (!entry)
            continue;
        // A reused entry is attached and reset to unit scale and zero position, whatever its last
        // use left behind.
        entry->SetParent(heroEquipInventoryItemParent.Get(), false);
        entry->transform().SetLocalScale({1, 1, 1});
        entry->transform().SetLocalPosition({0, 0, 0});
        if (HeroEquipInventoryItem* item = entry->GetComponent<HeroEquipInventoryItem>()) {
            item->Setup(hero);
            heroEquipInventoryItems.push_back(Handle<HeroEquipInventoryItem>(item));
        }
    }
}

HeroEquipInventoryItem* HeroEquipInventory::GetEquipInventoryItem(HeroID hero) const {
    for (const Handle<HeroEquipInventoryItem>& h : heroEquipInventoryItems)
        if (HeroEquipInventoryItem* item = h.Get(); item && item->database && item->database->heroID == hero)
            return item;
    return nullptr;
}

void HeroEquipTableItem::Setup(const HeroDatabase* hero) {
    const std::vector<int>& require = GameDatas::stagesRequireUnlockHeroSlot();
    const size_t at = size_t(gameObject()->GetSiblingIndex());
    // The requirement is found by sibling index, so the order of the slots in the template
    // matters. With requirements {0, 5, 10} at stage 7, slot 1 is open and slot 2 is locked; slot
    // 3, past the end of the list, is open.
    m_locked = at < require.size() && GameDatas::StageCurrent() < require[at];
    if (m_locked)
        hero = nullptr;
    if (hero) {
        if (Image* i = icon.Get())
            i->sprite = hero->avatar();
        if (Text* t = levelText.Get())
            t->text = std::to_string(hero->level());
    }
    ShowObject(lockObj, m_locked);
    ShowObject(normalObj, !m_locked && hero);
    ShowObject(addObj, !m_locked && !hero);
    // m_database still holds the previous hero here, so it must be assigned only afterwards.
    // Replacing one hero by another, or redrawing the same one, stays silent.
    if (!m_database && hero && !hero->voices.empty())
        AudioManager::PlaySoundStatic(hero->voices[0]);
    m_database = hero;
}

void HeroEquipTableItem::Select() {
    ++m_selects;
    if (Animator* a = anim.Get())
        a->Play("poc");
    const HeroDatabase* hero = m_database;
    if (!hero)
        return;
    std::vector<HeroID> team = GameDatas::heroesUsed();
    // Later heroes move up one place: tapping B in {A, B, C} leaves {A, C}, and C then appears in
    // slot 1.
    team.erase(std::remove(team.begin(), team.end(), hero->heroID), team.end());
    GameDatas::SetHeroesUsed(team);
}

void HeroEquipTable::Awake() {
    // Only direct children count as slots, and their order decides which team entry each one
    // shows.
    equipItems.clear();
    for (int i = 0; i < gameObject()->childCount(); ++i)
        if (HeroEquipTableItem* item = gameObject()->GetChild(i)->GetComponent<HeroEquipTableItem>())
            equipItems.push_back(Handle<HeroEquipTableItem>(item));
}

void HeroEquipTable::Start() {
    Setup();
    auto refresh = [self = Handle<HeroEquipTable>(this)](const std::any&) {
        if (HeroEquipTable* t = self.Get())
            t->Setup();
    };
    EventDispatcher::AddEvent(EventID::HeroesUsedChanged, refresh, this);
    EventDispatcher::AddEvent(EventID::HeroUpgraded, refresh, this);
}

void HeroEquipTable::Setup() {
    heroesUsed = GameDatas::heroesUsed();
    for (size_t i = 0; i < equipItems.size(); ++i)
        if (HeroEquipTableItem* item = equipItems[i].Get())
            // An unknown hero in the stored team has no definition: an empty slot.
            item->Setup(i < heroesUsed.size() ? ResourcesData::GetHeroDatabase(heroesUsed[i]) : nullptr);
}

// Null comes back only when the table has no live slot. A locked slot holds no hero either, so it
// can be the one returned.
HeroEquipTableItem* HeroEquipTable::GetHeroEquipTableItemEmpty() const {
    HeroEquipTableItem* first = nullptr;
    for (const Handle<HeroEquipTableItem>& h : equipItems)
        if (HeroEquipTableItem* item = h.Get()) {
            if (!first)
                first = item;
            if (!item->database())
                return item;
        }
    return first;
}

} // namespace lw
