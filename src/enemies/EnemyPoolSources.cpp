#include "enemies/EnemyPoolSources.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Templates.h"
#include "shell/PoolingManager.h"

#include <string>

namespace lw {

namespace {
constexpr const char* kHolder = "EnemyPoolSources";
} // namespace

GameObject* EnemyPoolSources::Get(std::string_view templateName) {
    // The sources live under the battle's pool, so they go with its scene.
    PoolingManager* pool = PoolingManager::Instance();
    if (!pool)
        return nullptr;
    GameObject* holder = nullptr;
    for (GameObject* child : pool->gameObject()->children())
        if (!child->IsDestroyed() && child->name == kHolder)
            holder = child;
    if (!holder)
        holder = CreateObject(kHolder, pool->gameObject(), false);
    for (GameObject* source : holder->children())
        if (!source->IsDestroyed() && source->name == templateName)
            return source;
    GameObject* source = Templates::Instantiate(templateName, holder);
    if (source)
        source->name = std::string(templateName);
    return source;
}

} // namespace lw
