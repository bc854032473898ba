/*
 * Fills a name-to-handle map when the component wakes and answers static lookups through the
 * scene's current instance; with no instance, a lookup yields null.
 */
#include "battle/core/ObjectsManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

namespace lw {

ObjectsManager* ObjectsManager::Instance() {
    return SceneInstance<ObjectsManager>::Get();
}

GameObject* ObjectsManager::GetObject(std::string_view name) {
    ObjectsManager* m = Instance();
    if (!m)
        return nullptr;
    auto it = m->m_dic.find(name);
    return it == m->m_dic.end() ? nullptr : it->second.Get();
}

void ObjectsManager::Add(GameObject* o) {
    if (!o)
        return;
    // The name is copied as the key, so a later rename leaves the entry under the old one.
    if (!m_dic.emplace(o->name, ObjectHandle(o)).second)
        LW_LOG_ERROR("the scene object name " + o->name + " is registered twice");
}

void ObjectsManager::Awake() {
    SceneInstance<ObjectsManager>::Set(this);
    for (GameObject* child : gameObject()->children())
        Add(child);
    for (const ObjectHandle& h : objects)
        Add(h.Get());
}

void ObjectsManager::OnDestroy() {
    SceneInstance<ObjectsManager>::Clear(this);
}

} // namespace lw
