#include "enemies/EnemyPoolSources.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <map>
#include <string>

namespace lw {

GameObject* EnemyPoolSources::Get(std::string_view templateName) {
    // Handles read null once their scene is gone, so a new battle makes its own.
    static ObjectHandle holder;
    static std::map<std::string, ObjectHandle, std::less<>> sources;
    auto it = sources.find(templateName);
    if (it != sources.end())
        if (GameObject* o = it->second.Get())
            return o;
    GameObject* h = holder.Get();
    if (!h) {
        h = CreateObject("EnemyPoolSources", nullptr, false);
        holder = ObjectHandle(h);
    }
    GameObject* source = Templates::Instantiate(templateName, h);
    if (!source)
        return nullptr;
    sources[std::string(templateName)] = ObjectHandle(source);
    return source;
}

} // namespace lw
