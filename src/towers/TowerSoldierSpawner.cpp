/*
 * Keeps a squad filled from a pool and swaps it when the tower's level changes. Start applies the
 * current level and listens for later ones; Init finds the point and its squad keeper and starts
 * IESpawn, the loop that calls CreateSoldier while listSoldiers is short. Bring arms a new
 * soldier's health with a callback into OnSoldierDown, which shrinks the lists and so wakes that
 * loop. listSoldiers holds this tower's soldiers and manager->soldiers those of the whole point,
 * so code that adds or replaces a soldier must touch both. Until Init has found a keeper, creating
 * and reloading do nothing.
 */
#include "towers/TowerSoldierSpawner.h"

#include "battle/controls/SoldierGetMovement.h"
#include "battle/core/Base_Attack.h"
#include "battle/core/Base_Healthy.h"
#include "battle/core/ISoldierUnit.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "shell/PoolingManager.h"
#include "towers/Tower.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"
#include "towers/TowerTrooperElement_Action.h"
#include "towers/Tower_Data.h"

#include <algorithm>
#include <string>

namespace lw {

namespace {

constexpr const char* kSourcesHolder = "SoldierPoolSources";
constexpr const char* kUpgradeEffect = "Sources/SoldierUpgradeCompleted";

// Drops entries whose object is gone or whose health says it is dead; an object without
// Base_Healthy stays until its handle goes null.
void ForgetFallen(std::vector<ObjectHandle>& list) {
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const ObjectHandle& h) {
                                  GameObject* s = h.Get();
                                  const Base_Healthy* health = s ? s->GetComponent<Base_Healthy>() : nullptr;
                                  return !s || (health && !health->IsLife());
                              }),
               list.end());
}

void Prune(std::vector<ObjectHandle>& list) {
    list.erase(std::remove_if(list.begin(), list.end(), [](const ObjectHandle& h) { return !h.Get(); }), list.end());
}

// The callback is cleared first, so nothing done here can reach OnSoldierDown, which would erase
// from lists a caller is still walking.
void Despawn(GameObject* soldier) {
    if (Base_Healthy* h = soldier->GetComponent<Base_Healthy>())
        h->onKnockedDownOneTime.Clear();
    if (ObjectInit* init = soldier->GetComponent<ObjectInit>())
        init->DestroyObject();
    else
        soldier->SetActive(false);
}

} // namespace

void TowerSoldierSpawner::Awake() {
    tower_Data = Handle<Tower_Data>(gameObject()->GetComponent<Tower_Data>());
    m_tower = Handle<Tower>(gameObject()->GetComponent<Tower>());
    listSoldiers.reserve(8);
}

void TowerSoldierSpawner::Start() {
    if (Tower_Data* d = tower_Data.Get()) {
        Handle<TowerSoldierSpawner> self(this);
        d->onLevelChanged.Add([self](TowerLevel level) {
            if (TowerSoldierSpawner* s = self.Get())
                s->OnLevelChanged(level);
        });
        OnLevelChanged(d->level());
    }
}

int TowerSoldierSpawner::skillLevel() const {
    // The tower reads the bought skills once when it spawns: the frames that
    // check the squad never touch the store.
    const Tower* t = m_tower.Get();
    return t ? t->skillLevel() : 0;
}

void TowerSoldierSpawner::Init() {
    TowerPoint* point = gameObject()->GetComponentInParent<TowerPoint>(true);
    towerPoint = Handle<TowerPoint>(point);
    TowerPoint_SoldierManager* manager =
        point ? point->gameObject()->GetComponent<TowerPoint_SoldierManager>() : nullptr;
    if (point && !manager)
        LW_LOG_ERROR("tower point '" + point->gameObject()->name +
                     "' has no squad keeper; its tower keeps no soldiers");
    soldiersManager = Handle<TowerPoint_SoldierManager>(manager);
    time = 0;
    // A repeated Init replaces the running loop; two loops would share `time` and both create
    // soldiers.
    if (m_spawn)
        StopCoroutine(m_spawn);
    m_spawn = StartCoroutine(IESpawn());
}

Routine TowerSoldierSpawner::IESpawn() {
    co_await WaitEndOfFrame{};
    // maxSoldier() is read afresh on each pass. A squad of 2 comes out at 0 and 0.5 s and the loop
    // ends at 1 s; if ReloadImediate has filled the squad meanwhile, CreateSoldier returns early
    // and only the waits remain.
    for (int i = 0; i < maxSoldier(); ++i) {
        CreateSoldier();
        co_await WaitForSeconds{kWalkOutStep};
    }
    for (;;) {
        co_await WaitUntil([this] {
            Prune(listSoldiers);
            return int(listSoldiers.size()) < maxSoldier();
        });
        // The period starts once the squad is seen short, not at each fall, and yields one
        // soldier: with a 10 s period, two soldiers lost together are back after about 10 and 20
        // s.
        time = 0;
        while (time < timeSpawn()) {
            time += Time::deltaTime();
            co_await WaitNextFrame{};
        }
        CreateSoldier();
    }
}

GameObject* TowerSoldierSpawner::SoldierSource() const {
    const Tower_Data* d = tower_Data.Get();
    std::string_view name = d ? SoldierSourceName(d->level()) : std::string_view();
    return name.empty() ? nullptr : PoolingManager::SourceOf(kSourcesHolder, name);
}

void TowerSoldierSpawner::CreateSoldier() {
    Prune(listSoldiers);
    TowerPoint* point = towerPoint.Get();
    TowerPoint_SoldierManager* manager = soldiersManager.Get();
    if (!point || !manager || int(listSoldiers.size()) >= maxSoldier())
        return;
    if (TowerTrooperElement_Action* a = action.Get())
        a->Action();
    GameObject* source = SoldierSource();
    if (!source)
        return;
    GameObject* soldier = PoolingManager::GetObjectPooled(source, point->transform().position() + kDoorOffset);
    if (!soldier)
        return;
    // Both lists take the soldier before Bring arms its callback, so a knock-down from then on
    // finds it in each.
    manager->soldiers.push_back(ObjectHandle(soldier));
    listSoldiers.push_back(ObjectHandle(soldier));
    Bring(soldier);
    manager->Sort(false);
}

// SetTower runs before Init, so the tower link is in place when the soldier initialises; the
// knock-down callback is armed last, for the new life.
void TowerSoldierSpawner::Bring(GameObject* soldier) {
    TowerPoint_SoldierManager* manager = soldiersManager.Get();
    if (ISoldierUnit* unit = soldier->GetComponent<ISoldierUnit>())
        unit->SetTower(manager, this);
    if (ObjectInit* init = soldier->GetComponent<ObjectInit>())
        init->Init();
    if (SoldierGetMovement* source = soldier->GetComponent<SoldierGetMovement>())
        source->SetTowerPoint(manager);
    if (Base_Healthy* h = soldier->GetComponent<Base_Healthy>()) {
        // One slot, re-armed for each life: a pooled soldier never keeps the
        // callback of its last life.
        h->onKnockedDownOneTime.Clear();
        // Only the tower's handle is captured, small enough for the
        // callback's own storage: a respawn allocates nothing.
        Handle<TowerSoldierSpawner> self(this);
        h->onKnockedDownOneTime.Add([self] {
            if (TowerSoldierSpawner* s = self.Get())
                s->OnSoldierDown();
        });
    }
}

void TowerSoldierSpawner::OnSoldierDown() {
    // The callback runs as its soldier is knocked down, so every soldier of
    // the lists that is down now goes (the others' own callbacks found none).
    ForgetFallen(listSoldiers);
    if (TowerPoint_SoldierManager* manager = soldiersManager.Get()) {
        ForgetFallen(manager->soldiers);
        manager->Sort(false);
    }
}

// Maps the level to its objects: level 3 shows levelNormals[2], and level 4 with branch 2 shows
// levelExtras[1]. `action` becomes null when no object is shown or the last one shown carries no
// such element.
void TowerSoldierSpawner::OnLevelChanged(TowerLevel level) {
    TowerTrooperElement_Action* shown = nullptr;
    for (size_t i = 0; i < levelNormals.size(); ++i)
        if (GameObject* o = levelNormals[i].Get()) {
            bool on = int(i) == level.level - 1;
            o->SetActive(on);
            if (on)
                shown = o->GetComponentInChildren<TowerTrooperElement_Action>(true);
        }
    for (size_t i = 0; i < levelExtras.size(); ++i)
        if (GameObject* o = levelExtras[i].Get()) {
            bool on = level.level == 4 && level.branch == int(i) + 1;
            o->SetActive(on);
            if (on)
                shown = o->GetComponentInChildren<TowerTrooperElement_Action>(true);
        }
    // Set before the reload, because CreateSoldier plays the door of the level now shown.
    action = Handle<TowerTrooperElement_Action>(shown);
    ReloadSoldiers();
    // At level 1 filling is left to IESpawn, so the first squad walks out one by one.
    if (level.level > 1 && soldiersManager.Get())
        ReloadImediate();
}

void TowerSoldierSpawner::ReloadSoldiers() {
    TowerPoint_SoldierManager* manager = soldiersManager.Get();
    Prune(listSoldiers);
    if (!manager || listSoldiers.empty())
        return;
    GameObject* source = SoldierSource();
    for (ObjectHandle& entry : listSoldiers) {
        GameObject* old = entry.Get();
        if (!old)
            continue;
        // The slot in the point's list is looked up while `entry` still holds the old handle;
        // writing the new soldier there keeps its index.
        auto at = std::find(manager->soldiers.begin(), manager->soldiers.end(), entry);
        Vector3 position = old->transform().position();
        ISoldierUnit* oldUnit = old->GetComponent<ISoldierUnit>();
        Vector3 stand = oldUnit ? oldUnit->standPoint() : position;
        const Base_Attack* oldAttack = old->GetComponent<Base_Attack>();
        ObjectHandle target(oldAttack ? oldAttack->target() : nullptr);
        Despawn(old);
        GameObject* soldier = source ? PoolingManager::GetObjectPooled(source, position) : nullptr;
        if (!soldier) {
            if (at != manager->soldiers.end())
                manager->soldiers.erase(at);
            // Erasing here would break the loop over listSoldiers, so the slot is emptied and the
            // Prune after the loop removes it.
            entry = ObjectHandle();
            continue;
        }
        entry = ObjectHandle(soldier);
        if (at != manager->soldiers.end())
            *at = entry;
        Bring(soldier);
        // Carried over after Bring, so neither SetTower nor Init can overwrite the old stand point
        // and target.
        if (ISoldierUnit* unit = soldier->GetComponent<ISoldierUnit>())
            unit->SetStandPoint(stand);
        if (Base_Attack* attack = soldier->GetComponent<Base_Attack>())
            attack->target(target.Get());
        if (GameObject* effect = gameObject()->Find(kUpgradeEffect))
            PoolingManager::GetObjectPooled(effect, soldier, Vector3{0, 0, -0.1f});
    }
    Prune(listSoldiers);
    manager->Sort(false);
}

// Also restarts a respawn wait in progress, since IESpawn counts the same `time`. With a limit of
// 4 and 1 soldier left, 3 are created in one go; a squad over its limit gives a negative count and
// creates none.
void TowerSoldierSpawner::ReloadImediate() {
    time = 0;
    Prune(listSoldiers);
    int missing = maxSoldier() - int(listSoldiers.size());
    for (int i = 0; i < missing; ++i)
        CreateSoldier();
}

void TowerSoldierSpawner::OnDestroyObject() {
    if (m_spawn) {
        StopCoroutine(m_spawn);
        m_spawn = {};
    }
    TowerPoint_SoldierManager* manager = soldiersManager.Get();
    if (!manager)
        return;
    std::vector<ObjectHandle> all;
    all.swap(manager->soldiers);
    for (const ObjectHandle& h : all)
        if (GameObject* s = h.Get())
            Despawn(s);
    listSoldiers.clear();
}

bool TowerSoldierSpawner::isBottomTower() const {
    const TowerPoint* p = towerPoint.Get();
    const Tower* t = p ? p->GetTower(0) : nullptr;
    return t && t->gameObject() == gameObject();
}

// isBottomTower() is true only when the point handle resolves, so the dereference is reached only
// then; any other tower gets the neutral 1.
float TowerSoldierSpawner::xDamage() const {
    return isBottomTower() ? towerPoint->ability.xDamage : 1.0f;
}

float TowerSoldierSpawner::xSpeed() const {
    return isBottomTower() ? towerPoint->ability.xSpeed : 1.0f;
}

float TowerSoldierSpawner::critRatio() const {
    return isBottomTower() ? towerPoint->ability.critRatio : 0.0f;
}

// Unlike the multipliers, this holds for either tower of the point.
bool TowerSoldierSpawner::hasHellFire() const {
    const TowerPoint* p = towerPoint.Get();
    return p && p->IsHellFire();
}

} // namespace lw
