#include "battle/core/ObjectsManager.h"

#include "platform/GameObject.h"
#include "platform/Log.h"

namespace lw {
namespace {
Handle<ObjectsManager> g_instance;
} // namespace

ObjectsManager* ObjectsManager::Instance() {
    return g_instance.Get();
}

GameObject* ObjectsManager::GetObject(std::string_view name) {
    ObjectsManager* m = g_instance.Get();
    if (!m)
        return nullptr;
    auto it = m->m_dic.find(name);
    return it == m->m_dic.end() ? nullptr : it->second.Get();
}

void ObjectsManager::Add(GameObject* o) {
    if (!o)
        return;
    if (!m_dic.emplace(o->name, ObjectHandle(o)).second)
        LW_LOG_ERROR("the scene object name " + o->name + " is registered twice");
}

void ObjectsManager::Awake() {
    g_instance = Handle<ObjectsManager>(this);
    for (GameObject* child : gameObject()->children())
        Add(child);
    for (const ObjectHandle& h : objects)
        Add(h.Get());
}

void ObjectsManager::OnDestroy() {
    if (!g_instance)
        g_instance.Reset();
}

} // namespace lw
