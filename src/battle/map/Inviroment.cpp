/*
 * Builds a name index of tagged map objects in Awake and answers static lookups from it.
 */
#include "battle/map/Inviroment.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"

namespace lw {

Inviroment* Inviroment::Instance() {
    return SceneInstance<Inviroment>::Get();
}

GameObject* Inviroment::GetObject(std::string_view objectName) {
    Inviroment* registry = Instance();
    if (!registry)
        return nullptr;
    auto it = registry->objectInviroments.find(objectName);
    // The index is not updated after Awake; an entry whose object is gone gives null through its
    // handle.
    return it == registry->objectInviroments.end() ? nullptr : it->second.Get();
}

void Inviroment::Awake() {
    SceneInstance<Inviroment>::Set(this);
    gameObject()->Walk([this](GameObject* o) {
        if (o->tag == "Inviroment")
            objectInviroments.emplace(o->name, ObjectHandle(o));
        return true;
    });
}

void Inviroment::OnDestroy() {
    SceneInstance<Inviroment>::Clear(this);
}

} // namespace lw
