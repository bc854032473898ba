#pragma once
// Counting the pooled shots of one template in a test scene: the copies
// keep their source's name, the source itself waits inactive.

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "shell/PoolingManager.h"
#include "towers/projectiles/ProjectileSources.h"

#include <vector>

namespace lw::test {

// The active copies of the template.
inline size_t FlyingShots(const char* templateName) {
    GameObject* source = ProjectileSources::Get(templateName);
    return source ? PoolingManager::Instance()->CountActive(source) : 0;
}

// The component T of each active copy of the template.
template <class T> std::vector<T*> ActiveShots(const char* templateName) {
    std::vector<T*> out;
    GameObject* source = ProjectileSources::Get(templateName);
    if (!source)
        return out;
    std::vector<GameObject*> roots;
    Engine::Current()->GetRootObjects(roots);
    std::vector<T*> all;
    for (GameObject* o : roots)
        o->GetComponentsInChildren<T>(all, false);
    for (T* shot : all)
        if (shot->gameObject() != source && shot->gameObject()->name == source->name)
            out.push_back(shot);
    return out;
}

} // namespace lw::test
