#include "shell/ObjectPooled.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void ObjectPooled::PoolObject() {
    GameObject* self = gameObject();
    if (!pool || !self || self->IsDestroyed())
        return;
    ObjectHandle h(self);
    if (std::find(pool->begin(), pool->end(), h) == pool->end())
        pool->push_back(h);
}

void ObjectPooled::OnDisable() {
    if (poolObjectOnDisable)
        PoolObject();
    if (GameObject* self = gameObject())
        self->SetActive(false);
}

} // namespace lw
