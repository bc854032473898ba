/*
 * Hands out pooled copies of source objects, with one waiting list per source. Awake registers the
 * listed sources by name, and a request by name is first resolved to its source there. Requests
 * then go through GetObject, which finds or creates the source's Pool and lets
 * PoolingObject::GetFromPool supply the copy. The static GetObjectPooled overloads find the
 * scene's manager, then place the copy. SourceOf serves callers without a registered source: it
 * finds or instantiates a template under a holder object.
 */
#include "shell/PoolingManager.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/Templates.h"
#include "shell/PoolingObject.h"

#include <algorithm>

namespace lw {

namespace {

// Null passes through, so the overloads need not check for a failed request.
GameObject* PlaceAt(GameObject* o, Vector3 position) {
    if (o)
        o->transform().SetPosition(position);
    return o;
}

GameObject* PlaceUnder(GameObject* o, GameObject* parent, Vector3 localPosition) {
    if (!o)
        return nullptr;
    // The parent comes first because the local position and scale are relative to it. The scale is
    // reset to one, so neither the source's own scale nor one left from an earlier use survives.
    o->SetParent(parent, false);
    o->transform().SetLocalPosition(localPosition);
    o->transform().SetLocalScale(Vector3::One());
    return o;
}

} // namespace

PoolingManager* PoolingManager::Instance() {
    return SceneInstance<PoolingManager>::Get();
}

void PoolingManager::Awake() {
    SceneInstance<PoolingManager>::Set(this);
    for (const ObjectHandle& h : sources) {
        if (!h.Get()) {
            LW_LOG_WARN("a pool source of " + gameObject()->Path() + " is empty and is skipped");
            continue;
        }
        Register(h.Get());
    }
}

void PoolingManager::Register(GameObject* source) {
    if (!LW_CHECK(source != nullptr))
        return;
    // emplace leaves an existing entry alone, which is how the first source of a name wins. The
    // key is the name at this moment; renaming the source later does not change it.
    if (!m_dicSource.emplace(source->name, ObjectHandle(source)).second)
        LW_LOG_ERROR("two pool sources are named " + source->name + "; the first is kept");
}

void PoolingManager::OnDestroy() {
    // The handle already reads null if it named this manager; clearing it
    // keeps it from aliasing a slot of a later engine.
    SceneInstance<PoolingManager>::Clear(this);
}

GameObject* PoolingManager::GetObject(GameObject* source) {
    if (!LW_CHECK(source != nullptr) || source->IsDestroyed())
        return nullptr;
    // The first request for a source creates its entry here, still without a list.
    Pool& pool = m_dic[KeyOf(source)];
    if (!pool.waiting)
        pool.waiting = std::make_shared<PoolList>();
    bool made = false;
    GameObject* o = PoolingObject::GetFromPool(pool.waiting, source, &made);
    // Only a newly made copy is recorded; adding a reused one again would make the counts below
    // too high.
    if (o && made)
        pool.made.push_back(ObjectHandle(o));
    return o;
}

GameObject* PoolingManager::FindSource(std::string_view name) const {
    auto it = m_dicSource.find(name);
    // Also null when the source was registered but has been destroyed since.
    return it == m_dicSource.end() ? nullptr : it->second.Get();
}

GameObject* PoolingManager::SourceOf(std::string_view holderName, std::string_view templateName) {
    PoolingManager* pool = Instance();
    if (!pool || templateName.empty())
        return nullptr;
    GameObject* holder = nullptr;
    // The loop runs to the end, so among live children of the same name the last one becomes the
    // holder.
    for (GameObject* child : pool->gameObject()->children())
        if (!child->IsDestroyed() && child->name == holderName)
            holder = child;
    if (!holder)
        holder = CreateObject(std::string(holderName), pool->gameObject(), false);
    return SourceOf(holder, templateName);
}

GameObject* PoolingManager::SourceOf(GameObject* holder, std::string_view templateName) {
    if (!holder || templateName.empty())
        return nullptr;
    for (GameObject* source : holder->children())
        if (!source->IsDestroyed() && source->name == templateName)
            return source;
    GameObject* source = Templates::Instantiate(templateName, holder);
    // Named after the template so that the search above finds it next time instead of
    // instantiating another.
    if (source)
        source->name = std::string(templateName);
    return source;
}

GameObject* PoolingManager::ByName(std::string_view name) {
    GameObject* source = FindSource(name);
    if (!source) {
        LW_LOG_WARN(std::string(name));
        return nullptr;
    }
    return GetObject(source);
}

// Uses find rather than the index operator, so that asking for a count never creates a pool.
const PoolingManager::Pool* PoolingManager::FindPool(GameObject* source) const {
    if (!source)
        return nullptr;
    auto it = m_dic.find(KeyOf(source));
    return it == m_dic.end() ? nullptr : &it->second;
}

// Handles of destroyed copies stay in made but read null, so they are left out: 5 made with 1
// destroyed gives 4.
size_t PoolingManager::CountMade(GameObject* source) const {
    const Pool* pool = FindPool(source);
    return pool ? size_t(std::count_if(pool->made.begin(), pool->made.end(), [](auto& h) { return bool(h); })) : 0;
}

size_t PoolingManager::CountActive(GameObject* source) const {
    const Pool* pool = FindPool(source);
    if (!pool)
        return 0;
    // A copy that is itself on but sits under a switched-off parent does not count as active.
    return size_t(std::count_if(pool->made.begin(), pool->made.end(), [](const ObjectHandle& h) {
        GameObject* o = h.Get();
        return o && o->activeInHierarchy();
    }));
}

size_t PoolingManager::CountWaiting(GameObject* source) const {
    const Pool* pool = FindPool(source);
    if (!pool || !pool->waiting)
        return 0;
    size_t live = 0;
    // The list may still hold handles of copies destroyed while waiting, so its size() could be
    // too high: 4 entries with 1 destroyed give 3.
    pool->waiting->ForEach([&live](const ObjectHandle& h) { live += bool(h); });
    return live;
}

// Gives null when the scene has no manager, and the placing overloads pass that on.
GameObject* PoolingManager::GetObjectPooled(GameObject* source) {
    PoolingManager* m = Instance();
    return m ? m->GetObject(source) : nullptr;
}

GameObject* PoolingManager::GetObjectPooled(GameObject* source, Vector3 position) {
    return PlaceAt(GetObjectPooled(source), position);
}

// The copy ends up at the parent's origin, as the empty vector is a local position of zero.
GameObject* PoolingManager::GetObjectPooled(GameObject* source, GameObject* parent) {
    return PlaceUnder(GetObjectPooled(source), parent, {});
}

GameObject* PoolingManager::GetObjectPooled(GameObject* source, GameObject* parent, Vector3 localPosition) {
    return PlaceUnder(GetObjectPooled(source), parent, localPosition);
}

// Works only for names registered with the manager; an unknown one is logged by ByName and gives
// null.
GameObject* PoolingManager::GetObjectPooled(std::string_view sourceName) {
    PoolingManager* m = Instance();
    return m ? m->ByName(sourceName) : nullptr;
}

GameObject* PoolingManager::GetObjectPooled(std::string_view sourceName, Vector3 position) {
    return PlaceAt(GetObjectPooled(sourceName), position);
}

GameObject* PoolingManager::GetObjectPooled(std::string_view sourceName, GameObject* parent) {
    return PlaceUnder(GetObjectPooled(sourceName), parent, {});
}

GameObject* PoolingManager::GetObjectPooled(std::string_view sourceName, GameObject* parent, Vector3 localPosition) {
    return PlaceUnder(GetObjectPooled(sourceName), parent, localPosition);
}

} // namespace lw
