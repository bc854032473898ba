/*
 * Resolves a template name to the one source object its shots are pooled from, then draws copies
 * from that pool. The static calls go through Get, which finds or creates the scene's instance and
 * asks Find. Find prefers a source registered with the pooling manager and otherwise caches its
 * own copy under an inactive holder.
 */
#include "towers/projectiles/ProjectileSources.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "shell/PoolingManager.h"

#include <vector>

namespace lw {

ProjectileSources* ProjectileSources::Instance() {
    if (ProjectileSources* s = SceneInstance<ProjectileSources>::Get())
        return s;
    GameObject* holder = CreateObject("ProjectileSources");
    return holder ? holder->AddComponent<ProjectileSources>() : nullptr;
}

void ProjectileSources::Awake() {
    SceneInstance<ProjectileSources>::Set(this);
    // The template copies wait under an inactive child, so they never wake.
    m_holder = ObjectHandle(CreateObject("Sources", gameObject(), false));
}

void ProjectileSources::OnDestroy() {
    SceneInstance<ProjectileSources>::Clear(this);
}

GameObject* ProjectileSources::Find(std::string_view templateName) {
    // The manager is asked on each lookup, before the cache, so a source registered later takes
    // over from a copy already cached here.
    if (PoolingManager* pool = PoolingManager::Instance())
        if (GameObject* registered = pool->FindSource(templateName))
            return registered;
    auto it = m_sources.find(templateName);
    if (it != m_sources.end()) {
        if (GameObject* o = it->second.Get())
            return o;
        // Index 0 with generation 0 is the handle of a load that failed, so the lookup stops here.
        // A handle whose object was destroyed has other values and falls through to be made again.
        if (it->second.index() == 0 && it->second.generation() == 0)
            return nullptr;
    }
    GameObject* source = PoolingManager::SourceOf(m_holder.Get(), templateName);
    if (!source)
        LW_LOG_ERROR("no shot template " + std::string(templateName));
    // A null source is stored too; that is what keeps the error above from being logged on each
    // shot.
    m_sources[std::string(templateName)] = ObjectHandle(source);
    return source;
}

GameObject* ProjectileSources::Get(std::string_view templateName) {
    // Checked before Instance, so a scene without a pooling manager doesn't get a holder object
    // created for nothing.
    if (templateName.empty() || !PoolingManager::Instance())
        return nullptr;
    ProjectileSources* sources = Instance();
    return sources ? sources->Find(templateName) : nullptr;
}

GameObject* ProjectileSources::Spawn(std::string_view templateName) {
    GameObject* source = Get(templateName);
    return source ? PoolingManager::GetObjectPooled(source) : nullptr;
}

GameObject* ProjectileSources::Spawn(std::string_view templateName, Vector3 position) {
    GameObject* source = Get(templateName);
    return source ? PoolingManager::GetObjectPooled(source, position) : nullptr;
}

GameObject* ProjectileSources::Spawn(std::string_view templateName, GameObject* parent, Vector3 localPosition) {
    GameObject* source = Get(templateName);
    return source ? PoolingManager::GetObjectPooled(source, parent, localPosition) : nullptr;
}

void ProjectileSources::Reserve(std::string_view templateName, size_t count) {
    GameObject* source = Get(templateName);
    PoolingManager* pool = PoolingManager::Instance();
    if (!source || !pool || pool->CountMade(source) >= count)
        return;
    // Every waiting copy is taken too, so that the missing ones are made;
    // all of them go back together.
    std::vector<GameObject*> taken;
    taken.reserve(count);
    // Counting starts at the copies in use. With count 5, 2 active and 1 waiting, three are taken:
    // the waiting one and two new ones.
    for (size_t i = pool->CountActive(source); i < count; ++i)
        if (GameObject* o = PoolingManager::GetObjectPooled(source))
            taken.push_back(o);
    // Switching off waits until all are taken; a copy released inside the loop above could be
    // handed out again instead of a new one being made.
    for (GameObject* o : taken)
        o->SetActive(false);
}

} // namespace lw
