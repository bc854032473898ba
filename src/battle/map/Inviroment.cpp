#include "battle/map/Inviroment.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace lw {

namespace {
Handle<Inviroment> s_instance;
Engine* s_engine = nullptr;
} // namespace

Inviroment* Inviroment::Instance() {
    return s_engine == Engine::Current() ? s_instance.Get() : nullptr;
}

GameObject* Inviroment::GetObject(std::string_view objectName) {
    Inviroment* registry = Instance();
    if (!registry)
        return nullptr;
    auto it = registry->objectInviroments.find(objectName);
    return it == registry->objectInviroments.end() ? nullptr : it->second.Get();
}

void Inviroment::Awake() {
    s_instance = Handle<Inviroment>(this);
    s_engine = Engine::Current();
    gameObject()->Walk([this](GameObject* o) {
        if (o->tag == "Inviroment")
            objectInviroments.emplace(o->name, ObjectHandle(o));
        return true;
    });
}

void Inviroment::OnDestroy() {
    if (s_instance.index() == slotIndex() && s_instance.generation() == slotGeneration()) {
        s_instance = nullptr;
        s_engine = nullptr;
    }
}

} // namespace lw
