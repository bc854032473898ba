/*
 * Keeps the stage's tower points and supplies the templates and effects they are made from. On
 * Awake it collects the points placed in the scene or, finding none, builds them from the map's
 * geometry, then registers them by name. The name table serves lookups, while m_order keeps the
 * registration order for operations on the whole set. The static getters work through the scene's
 * current instance, so towers and points can ask for sources without holding a reference to the
 * manager.
 */
#include "towers/TowerPointManager.h"

#include "battle/flow/GamePlay_LoadMap.h"
#include "battle/map/Map.h"
#include "data/MapDatabase.h"
#include "data/MapGeometry.h"
#include "data/TowerDatabase.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/PoolingManager.h"
#include "towers/TowerPoint.h"
#include "towers/TowerPoint_SoldierManager.h"

namespace lw {

TowerPointManager* TowerPointManager::Instance() {
    return SceneInstance<TowerPointManager>::Get();
}

void TowerPointManager::Awake() {
    SceneInstance<TowerPointManager>::Set(this);
    GameObject* holder = CreateObject(kSourcesName, gameObject(), false);
    m_sourcesHolder = ObjectHandle(holder);
    // Hands the shared templates to the pool, so that objects can later be requested from it.
    if (PoolingManager* pool = PoolingManager::Instance())
        for (const ObjectHandle& h : sharedSources)
            if (GameObject* source = h.Get())
                pool->Register(source);

    std::vector<TowerPoint*> found;
    if (Map* map = Map::Instance())
        map->gameObject()->GetComponentsInChildren(found);
    gameObject()->GetComponentsInChildren(found);
    // Geometry is the fallback: a single point already placed in the scene is enough to prevent
    // building from the stage data.
    if (found.empty())
        if (const MapDatabase* stage = GamePlay_LoadMap::FindMapDatabase()) {
            GameObject* parent = gameObject()->Find(kPointsName);
            if (!parent)
                parent = CreateObject(kPointsName, gameObject());
            found = BuildPoints(stage->geometry, parent);
        }
    for (TowerPoint* p : found)
        Register(p);
    // Runs after registration because it reaches only registered points; they all start with the
    // hint hidden.
    HintHellFire(false);
}

void TowerPointManager::OnDestroy() {
    SceneInstance<TowerPointManager>::Clear(this);
}

std::vector<TowerPoint*> TowerPointManager::BuildPoints(const MapGeometry& geometry, GameObject* parent) {
    std::vector<TowerPoint*> made;
    for (const TowerPointDefinition& def : geometry.towerPoints) {
        // The map's y also serves as depth, so a point at (3, 2) stands at (3, 2, 2). The soldier
        // flag below follows the same rule.
        Vector3 at{def.position.x, def.position.y, def.position.y};
        GameObject* o = Templates::Instantiate(kPointTemplate, at, parent);
        if (!o) {
            LW_LOG_ERROR("the tower point template did not load; the map has no tower points");
            // The same template serves every definition, so after one failure the rest are not
            // tried.
            break;
        }
        // Must be set before Register runs, which uses the object's name as the key.
        o->name = def.name;
        if (TowerPoint_SoldierManager* squad = o->GetComponent<TowerPoint_SoldierManager>()) {
            Vector2 flag = geometry.SoldierFlagOf(def);
            squad->PlaceFlag({flag.x, flag.y, flag.y});
        }
        if (TowerPoint* p = o->GetComponent<TowerPoint>())
            made.push_back(p);
    }
    return made;
}

void TowerPointManager::Register(TowerPoint* point) {
    const std::string& name = point->gameObject()->name;
    // Names have to be unique: a second point of the same name enters neither the table nor
    // m_order, so the operations on all points pass it by.
    if (m_towerPoints.count(name)) {
        LW_LOG_ERROR("two tower points are named '" + name + "'; the first keeps the name");
        return;
    }
    m_towerPoints.emplace(name, Handle<TowerPoint>(point));
    m_order.emplace_back(point);
}

TowerPoint* TowerPointManager::GetTowerPoint(std::string_view name) const {
    auto it = m_towerPoints.find(name);
    // Null means either an unknown name or a registered point that no longer exists.
    return it == m_towerPoints.end() ? nullptr : it->second.Get();
}

void TowerPointManager::LockAll() {
    for (const Handle<TowerPoint>& h : m_order)
        if (TowerPoint* p = h.Get())
            p->lockPoint = true;
}

void TowerPointManager::OpenAll() {
    for (const Handle<TowerPoint>& h : m_order)
        if (TowerPoint* p = h.Get())
            p->lockPoint = false;
}

void TowerPointManager::Open(TowerPoint* point) {
    if (point)
        point->lockPoint = false;
}

void TowerPointManager::TurnOffAll() {
    for (const Handle<TowerPoint>& h : m_order)
        if (TowerPoint* p = h.Get())
            p->gameObject()->SetActive(false);
}

void TowerPointManager::ShowAll() {
    StartCoroutine(IEShowAll());
}

Routine TowerPointManager::IEShowAll() {
    // Walks by index because the routine is suspended between points; an index, unlike an
    // iterator, survives growth of the vector in the meantime. Each entry takes one kShowStep,
    // even if its point is gone.
    for (size_t i = 0; i < m_order.size(); ++i) {
        if (TowerPoint* p = m_order[i].Get())
            p->gameObject()->SetActive(true);
        co_await WaitForSeconds{kShowStep};
    }
}

void TowerPointManager::HintHellFire(bool value) {
    for (const Handle<TowerPoint>& h : m_order)
        if (TowerPoint* p = h.Get())
            p->HintHellFire(value);
}

// Creates the template of a tower kind on first request and keeps it under the sources holder;
// later requests for the same source name get that same object.
GameObject* TowerPointManager::GetTowerSource(const TowerDatabase& database) {
    TowerPointManager* m = Instance();
    if (!m)
        return nullptr;
    const std::string& name = database.GetSource();
    if (name.empty())
        return nullptr;
    auto it = m->m_sources.find(name);
    if (it != m->m_sources.end())
        return it->second.Get();
    GameObject* holder = m->m_sourcesHolder.Get();
    GameObject* source = holder ? Templates::Instantiate(name, holder) : nullptr;
    // The result is stored even when it is null, so a source that could not be made is not tried
    // again on every request.
    m->m_sources.emplace(name, ObjectHandle(source));
    return source;
}

} // namespace lw

namespace lw {

GameObject* TowerPointManager::FindEffect(std::string_view name) const {
    // The list is searched in order and the first living object of that name wins.
    for (const ObjectHandle& h : sources)
        if (GameObject* o = h.Get(); o && o->name == name)
            return o;
    return nullptr;
}

GameObject* TowerPointManager::GetPooled(std::string_view name, GameObject* parent, Vector3 localPosition) {
    TowerPointManager* m = Instance();
    // The manager's own effects take precedence; a name not among them, or a scene without a
    // manager, falls through to the pool's lookup by name.
    if (GameObject* source = m ? m->FindEffect(name) : nullptr)
        return PoolingManager::GetObjectPooled(source, parent, localPosition);
    return PoolingManager::GetObjectPooled(name, parent, localPosition);
}

GameObject* TowerPointManager::GetPooled(std::string_view name, Vector3 position) {
    TowerPointManager* m = Instance();
    if (GameObject* source = m ? m->FindEffect(name) : nullptr)
        return PoolingManager::GetObjectPooled(source, position);
    return PoolingManager::GetObjectPooled(name, position);
}

} // namespace lw
