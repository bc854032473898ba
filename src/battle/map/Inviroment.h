#pragma once
// The map's decorations by object name: when the map wakes, every object of
// its tree tagged "Inviroment" (depth-first, an object before its children)
// is registered under its name. Names of tagged objects are unique within a
// map; a repeated one keeps the first.

#include "platform/Component.h"
#include "platform/Handle.h"

#include <map>
#include <string>
#include <string_view>

namespace lw {

class Inviroment : public Component {
public:
    std::map<std::string, ObjectHandle, std::less<>> objectInviroments;

    static Inviroment* Instance();
    // The decoration of that name, or null (no registry, no such name).
    static GameObject* GetObject(std::string_view objectName);

    void Awake() override;
    void OnDestroy() override;
};

} // namespace lw
