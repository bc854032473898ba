/*
 * Hands out scene objects for reuse in two ways that differ in how a free one is known.
 * GetFromPool takes entries off a shared waiting list, so an object in use is not on it, and tells
 * its ObjectPooled so through LeftList. LookUpFromPool leaves its objects listed and reads their
 * active flag instead.
 */
#include "shell/PoolingObject.h"

#include "platform/Engine.h"
#include "platform/Log.h"

#include <algorithm>

namespace lw {
namespace {

constexpr int kRootChildRoom = 8;
constexpr int kChildRoom = 4;

} // namespace

GameObject* PoolingObject::GetFromPool(const std::shared_ptr<PoolList>& list, GameObject* source, bool* made) {
    if (made)
        *made = false;
    if (!LW_CHECK(list != nullptr) || !LW_CHECK(source != nullptr))
        return nullptr;
    GameObject* object = nullptr;
    // Pops until a live entry turns up: with two destroyed entries ahead of a live one, three are
    // popped and the third is used.
    while (!list->empty() && !object) {
        object = list->PopFront().Get();
        if (object)
            if (ObjectPooled* pooled = object->GetComponent<ObjectPooled>())
                pooled->LeftList();
    }
    if (!object) {
        object = Instantiate(source);
        if (!object)
            return nullptr;
        object->transform().SetEulerAngles(source->transform().eulerAngles());
        // Hits, sparks and status marks ride on their victims (or a point of
        // their body) for a while; room made now keeps the battle's steady
        // frames from growing the child lists of pooled units.
        object->Walk([object](GameObject* o) {
            o->ReserveChildren(o == object ? kRootChildRoom : kChildRoom);
            return true;
        });
        ObjectPooled* pooled = object->GetComponent<ObjectPooled>();
        if (!pooled)
            pooled = object->AddComponent<ObjectPooled>();
        pooled->SetPool(list);
        if (made)
            *made = true;
    }
    // Reused and new objects both pass here, so a scale left by the last user is reset before the
    // object is switched on.
    object->transform().SetLocalScale(Vector3::One());
    object->SetActive(true);
    return object;
}

GameObject* PoolingObject::LookUpFromPool(std::vector<ObjectHandle>& list, GameObject* source) {
    // Dead handles go first, which is what lets the loop below use Get() without a null check.
    std::erase_if(list, [](const ObjectHandle& h) { return !h; });
    for (const ObjectHandle& h : list) {
        GameObject* o = h.Get();
        if (!o->activeSelf()) {
            o->SetActive(true);
            return o;
        }
    }
    if (!LW_CHECK(source != nullptr))
        return nullptr;
    GameObject* copy = Instantiate(source);
    if (!copy)
        return nullptr;
    list.push_back(ObjectHandle(copy));
    copy->SetActive(true);
    return copy;
}

} // namespace lw
