#include "enemies/Enemy_Waiting.h"

#include "platform/GameObject.h"

#include <algorithm>

namespace lw {

void Enemy_Waiting::AddTarget(GameObject* ally) {
    if (!activate || !ally)
        return;
    for (const ObjectHandle& h : targets)
        if (h.Get() == ally)
            return;
    // A slot of an ally gone meanwhile is reused, so the list stays as long as the crowd.
    for (ObjectHandle& h : targets)
        if (!h.Get()) {
            h = ObjectHandle(ally);
            return;
        }
    targets.push_back(ObjectHandle(ally));
}

void Enemy_Waiting::RemoveTarget(GameObject* ally) {
    if (!activate || !ally)
        return;
    targets.erase(
        std::remove_if(targets.begin(), targets.end(), [ally](const ObjectHandle& h) { return h.Get() == ally; }),
        targets.end());
}

bool Enemy_Waiting::isWating() const {
    for (const ObjectHandle& h : targets)
        if (GameObject* o = h.Get(); o && o->activeInHierarchy())
            return true;
    return false;
}

} // namespace lw
