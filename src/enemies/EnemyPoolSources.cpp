#include "enemies/EnemyPoolSources.h"

#include "shell/PoolingManager.h"

namespace lw {

GameObject* EnemyPoolSources::Get(std::string_view templateName) {
    // The sources live under the battle's pool, so they go with its scene.
    return PoolingManager::SourceOf("EnemyPoolSources", templateName);
}

} // namespace lw
