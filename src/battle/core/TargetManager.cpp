/*
 * Keeps one chosen object in file-level state shared by all callers, together with the life number
 * its unit had when chosen. Reading through target() compares that number with the unit's current
 * one and drops a stale choice.
 */
#include "battle/core/TargetManager.h"

#include "battle/core/ITarget.h"
#include "battle/core/ObjectInit.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lw {

namespace {
ObjectHandle s_target;
// The life of the chosen unit at the choice; a unit without ObjectInit has none.
bool s_hasLife = false;
uint32_t s_life = 0;

GameObject* Held() {
    return s_target.Get();
}
} // namespace

GameObject* TargetManager::target() {
    GameObject* t = Held();
    if (!t)
        return nullptr;
    if (s_hasLife) {
        ObjectInit* init = t->GetComponent<ObjectInit>();
        if (!init || !init->activate || init->life() != s_life) {
            Clear();
            return nullptr;
        }
    }
    return t;
}

void TargetManager::Select(GameObject* newTarget) {
    // Asking target() instead of the raw handle leaves a reused unit's mark alone: one chosen at
    // life 3 and now at life 4 reads as null here.
    if (GameObject* old = target())
        if (ITarget* mark = old->GetComponent<ITarget>())
            mark->Select(false);
    if (newTarget && newTarget->IsDestroyed())
        newTarget = nullptr;
    if (newTarget)
        if (ITarget* mark = newTarget->GetComponent<ITarget>())
            mark->Select(true);
    s_target = ObjectHandle(newTarget);
    ObjectInit* init = newTarget ? newTarget->GetComponent<ObjectInit>() : nullptr;
    s_hasLife = init && init->activate;
    s_life = init ? init->life() : 0;
}

void TargetManager::Clear() {
    s_target = nullptr;
    s_hasLife = false;
    s_life = 0;
}

} // namespace lw
