/*
 * Runs one hero slot through the hero's whole life on the map. Setup takes a definition, puts the
 * hero's object in place through ReplaceHero and restarts the skill charges. ReplaceHero takes
 * forms from a per-slot cache, so a form that returns is the same object with its listener still
 * attached. A knock-down reaches OnHeroDestroyed, which starts the reborn wait and stops the
 * charges until Setup runs again. UseSkill starts a skill, and OnSkillUsed takes the charge when
 * the skill reports back.
 */
#include "battle/hud/HeroUI.h"

#include "battle/controls/HeroGetMovement.h"
#include "battle/core/Base_Data.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/Body.h"
#include "battle/core/IAllyDestroy.h"
#include "battle/core/IHeroData.h"
#include "battle/core/IHeroPet.h"
#include "battle/core/IMovement.h"
#include "battle/core/ObjectInit.h"
#include "battle/hud/HeroSkillUI.h"
#include "battle/hud/HeroSkillUI_SkillManager.h"
#include "battle/hud/HeroTable.h"
#include "battle/hud/HeroUIGetMovement.h"
#include "battle/hud/HeroUI_Blood.h"
#include "battle/hud/HeroUI_Reborn.h"
#include "battle/map/MapHeroPoints.h"
#include "battle/state/IBattleServices.h"
#include "data/EnumNames.h"
#include "data/HeroData.h"
#include "data/HeroDatabase.h"
#include "data/SourceLinks.h"
#include "data/VipBenefit.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"
#include "shell/Extensions.h"
#include "shell/PoolingManager.h"

#include <algorithm>

namespace lw {
namespace {

const char* HeroName(const HeroDatabase* d) {
    return d ? EnumName(d->heroID).data() : "none";
}

const HeroData* StatsOf(GameObject* heroObject) {
    // A null object passes through as null stats, so callers test only the result.
    const Base_Data* d = heroObject ? heroObject->GetComponent<Base_Data>() : nullptr;
    return d ? d->current<HeroData>() : nullptr;
}

} // namespace

void HeroUI::Awake() {
    // The charges live on the skill panel's object, whereas the reborn component sits on the slot
    // itself.
    if (HeroSkillUI* s = skillUI.Get())
        skillManager = Handle<HeroSkillUI_SkillManager>(s->gameObject()->GetComponent<HeroSkillUI_SkillManager>());
    rebornManager = Handle<HeroUI_Reborn>(gameObject()->GetComponent<HeroUI_Reborn>());
    // Built once and passed to every skill use; the handle turns a report that outlives the slot
    // into a no-op.
    m_onSkillUsed = [self = Handle<HeroUI>(this)](float timeAction) {
        if (HeroUI* slot = self.Get())
            slot->OnSkillUsed(timeAction);
    };
}

// The index is 0-based, unlike the one HeroTable::GetHeroUI takes. A slot that the table does not
// list falls back to its place among its siblings.
int HeroUI::slotIndex() const {
    const std::vector<Handle<HeroUI>>& slots = HeroTable::GetHeroUIs();
    for (size_t i = 0; i < slots.size(); ++i)
        if (slots[i].Get() == this)
            return int(i);
    return gameObject()->GetSiblingIndex();
}

GameObject* HeroUI::PooledEffect(const char* name, Vector3 position) {
    PoolingManager* pool = PoolingManager::Instance();
    GameObject* source = pool ? pool->FindSource(name) : nullptr;
    // The scene pool's own template wins. Otherwise the table supplies one, and any name but
    // "RipDie" gets the reborn effect.
    if (!source)
        if (HeroTable* table = HeroTable::Instance())
            source = std::string_view(name) == "RipDie" ? table->sourceRipDie.Get() : table->sourceReborn.Get();
    if (!source)
        return nullptr;
    return PoolingManager::GetObjectPooled(source, position);
}

void HeroUI::Setup(const HeroDatabase* data) {
    // The grave belongs to the previous death, so it goes whether the slot is refilled or emptied.
    if (GameObject* grave = ripDie.Get())
        grave->SetActive(false);
    ripDie = nullptr;
    heroDatabase = data;
    gameObject()->SetActive(data != nullptr);
    if (!data) {
        ActiveSkillUI(false);
        return;
    }
    if (Image* i = icon.Get())
        i->sprite = data->avatar();
    // Read before the flag is cleared: a set-up that follows a knock-down is logged as a revival.
    bool revived = m_down;
    m_down = false;
    const std::string& source = data->GetSource();
    // The handle still resolves to a fallen hero's object, so a revived or exchanged hero appears
    // where the last one stood. Only a slot without an object starts at the map's start point and
    // walks to its end point.
    if (GameObject* current = hero.Get()) {
        ReplaceHero(source, current->transform().position());
    } else {
        int index = slotIndex();
        Vector3 start = MapHeroPoints::GetHeroStartPoint(index);
        // z repeats y: a start point of (3, 2) places the hero at (3, 2, 2).
        ReplaceHero(source, {start.x, start.y, start.y});
        Vector3 end = MapHeroPoints::GetHeroEndPoint(index);
        if (IMovement* movement = heroMovement())
            movement->SetDestination({end.x, end.y, end.y}, nullptr, 1);
    }
    if (GameObject* h = hero.Get())
        if (GameObject* effect = PooledEffect("Reborn", h->transform().position() + Vector3{0, -0.1f, -0.1f}))
            Extensions::SetOff(effect, kRebornEffectTime);
    // Has to follow ReplaceHero, because the reload time is read from the stats of the new hero
    // object.
    ActiveSkillUI(true);
    // The voice is picked from the cosmetic random source, so it uses up no draw of the game's
    // own.
    if (!data->voices.empty())
        BattleServices().PlaySound(data->voices[size_t(Random::Cosmetic().Range(0, int(data->voices.size())))]);
    if (revived && EventLog::Enabled())
        EventLog::Record("hero_revived", {{"hero", HeroName(data)}, {"slot", slotIndex()}});
}

void HeroUI::ActiveSkillUI(bool value) {
    HeroSkillUI* panel = skillUI.Get();
    if (!value) {
        if (panel)
            panel->Setup(nullptr, this);
        return;
    }
    if (panel)
        panel->Setup(heroDatabase, this);
    const HeroData* stats = StatsOf(hero.Get());
    // Only this path refills the charges. ReplaceHero sets up the panel alone, so calling it by
    // itself to change form keeps the current count. Missing stats give a reload time of 0.
    if (HeroSkillUI_SkillManager* charges = skillManager.Get())
        charges->Action(stats ? stats->timeLoadMainSkill : 0, heroDatabase ? heroDatabase->maxSkill : 0);
}

GameObject* HeroUI::GetHeroObj(std::string_view source) {
    // Retires every active form first, including the requested one if it is showing, so at most
    // one cached form stays on. ObjectInit gets to do its own teardown where there is one.
    for (auto& [name, handle] : heroCache) {
        GameObject* o = handle.Get();
        if (!o || !o->activeSelf())
            continue;
        if (ObjectInit* init = o->GetComponent<ObjectInit>())
            init->DestroyObject();
        else
            o->SetActive(false);
    }
    // An entry whose object has been destroyed reads null and is passed over; a new object is then
    // made and added under the same name.
    for (auto& [name, handle] : heroCache)
        if (name == source)
            if (GameObject* o = handle.Get()) {
                o->SetActive(true);
                return o;
            }
    // A form template that no definition hands out (a second form) belongs
    // to the slot's hero: its data finds the definition when it wakes.
    if (heroDatabase)
        SourceLinks<HeroDatabase>::Link(source, heroDatabase);
    GameObject* made = Templates::Instantiate(source);
    if (!made) {
        LW_LOG_ERROR("the hero template '" + std::string(source) + "' could not be made");
        return nullptr;
    }
    heroCache.emplace_back(std::string(source), ObjectHandle(made));
    return made;
}

void HeroUI::Hook(GameObject* heroObject) {
    // Cached forms come back here on each swap. Without this test they would gain another listener
    // every time, and one death would be handled repeatedly.
    for (const ObjectHandle& h : m_hooked)
        if (h.Get() == heroObject)
            return;
    m_hooked.push_back(ObjectHandle(heroObject));
    Base_Healthy* health = heroObject->GetComponent<Base_Healthy>();
    if (!health)
        return;
    Handle<HeroUI> self(this);
    // Remembers which form the listener belongs to, so OnHeroDestroyed can tell the current one
    // from a retired one.
    ObjectHandle fallen(heroObject);
    health->onKnockedDown.Add([self, fallen] {
        if (HeroUI* slot = self.Get())
            slot->OnHeroDestroyed(fallen.Get());
    });
}

void HeroUI::ReplaceHero(std::string_view source, Vector3 position) {
    bool flip = false;
    GameObject* pet = nullptr;
    // Pet and facing are read before GetHeroObj, which retires the old object.
    if (GameObject* old = hero.Get()) {
        if (const IHeroPet* link = old->GetComponent<IHeroPet>())
            pet = link->pet();
        if (const Body* b = old->GetComponent<Body>())
            if (const GameObject* part = b->body.Get())
                flip = part->transform().flipY();
    }
    GameObject* h = GetHeroObj(source);
    // Stored even when null, so a template that could not be made leaves the slot without a hero
    // instead of pointing at the retired one.
    hero = ObjectHandle(h);
    if (!h)
        return;
    h->transform().SetPosition(position);
    if (Body* b = h->GetComponent<Body>())
        if (GameObject* part = b->body.Get())
            part->transform().SetFlipY(flip);
    h->SetActive(true);
    if (HeroUI_Blood* bar = blood.Get())
        bar->Init();
    // Selecting the hero on the map marks its portrait too.
    if (HeroGetMovement* source = h->GetComponent<HeroGetMovement>())
        if (HeroUIGetMovement* portrait = gameObject()->GetComponentInChildren<HeroUIGetMovement>(true))
            source->portraitSelectObj = portrait->selectObj;
    Hook(h);
    // The hero's data learns its slot before ObjectInit::Init runs below, so the slot is already
    // known during initialisation.
    if (IHeroData* d = h->GetComponent<IHeroData>())
        d->heroUI(this);
    if (HeroSkillUI* panel = skillUI.Get())
        panel->Setup(heroDatabase, this);
    if (HeroUI_Reborn* reborn = rebornManager.Get())
        reborn->Init();
    if (ObjectInit* init = h->GetComponent<ObjectInit>())
        init->Init();
    // The old form's pet moves to the new one, but only if the new form can hold one.
    if (pet)
        if (IHeroPet* link = h->GetComponent<IHeroPet>())
            link->SetPet(pet);
    if (EventLog::Enabled())
        EventLog::Record("hero_spawned", {{"hero", HeroName(heroDatabase)},
                                          {"form", std::string(source)},
                                          {"slot", slotIndex()},
                                          {"x", position.x},
                                          {"y", position.y}});
}

void HeroUI::OnHeroDestroyed(GameObject* fallen) {
    // Ignores a knock-down of a form that is no longer the slot's hero, and of objects without
    // IAllyDestroy.
    if (!fallen || fallen != hero.Get() || !fallen->GetComponent<IAllyDestroy>())
        return;
    const HeroData* stats = StatsOf(fallen);
    // Missing stats or a negative time count as 0.
    float timeReborn = stats ? std::max(stats->timeReborn, 0.0f) : 0.0f;
    m_down = true;
    if (HeroUI_Reborn* reborn = rebornManager.Get())
        reborn->Reborn(timeReborn);
    if (HeroSkillUI_SkillManager* charges = skillManager.Get())
        charges->StopAction();
    // At most one grave per slot: the handle is kept until Setup clears it.
    if (!ripDie.Get())
        ripDie = ObjectHandle(PooledEffect("RipDie", fallen->transform().position() + Vector3{0, -0.1f, -0.1f}));
    if (EventLog::Enabled())
        EventLog::Record("hero_died", {{"hero", HeroName(heroDatabase)}, {"timeReborn", timeReborn}});
    // With this benefit each hero skips the wait once per slot. The id is recorded, so a second
    // death of the same hero waits the full time.
    if (heroDatabase && VipBenefit::current().rebornHeroImediate &&
        std::find(heroReborned.begin(), heroReborned.end(), heroDatabase->heroID) == heroReborned.end()) {
        heroReborned.push_back(heroDatabase->heroID);
        // Comes after Reborn above, because it cuts short the wait started there.
        if (HeroUI_Reborn* reborn = rebornManager.Get())
            reborn->SkipReborn();
    }
}

IHeroSkill* HeroUI::heroSkill() const {
    GameObject* h = hero.Get();
    return h ? h->GetComponent<IHeroSkill>() : nullptr;
}

IMovement* HeroUI::heroMovement() const {
    GameObject* h = hero.Get();
    return h ? h->GetComponent<IMovement>() : nullptr;
}

bool HeroUI::UseSkill(Vector3 point) {
    IHeroSkill* skill = heroSkill();
    HeroSkillUI_SkillManager* charges = skillManager.Get();
    // Refuses without side effects if there is no hero skill, no charge, or the skill cannot act
    // now.
    if (!skill || !charges || charges->count() <= 0 || !skill->CanAction())
        return false;
    // A skill with a range gets the chosen point, others the zero vector. No charge is taken here;
    // true means only that the skill was started.
    skill->Action(skill->range() > 0 ? point : Vector3{}, m_onSkillUsed);
    return true;
}

void HeroUI::OnSkillUsed(float timeAction) {
    if (HeroSkillUI_SkillManager* charges = skillManager.Get()) {
        // Set along with the new count, so the running phase that Update enters next lasts as long
        // as this use. Going from 2 charges to 1 with timeAction 3 runs the fill for 3 s before
        // the reload.
        charges->timeAction = timeAction;
        charges->count(charges->count() - 1);
    }
    if (EventLog::Enabled())
        EventLog::Record("hero_skill", {{"hero", HeroName(heroDatabase)}, {"time", timeAction}});
}

} // namespace lw
