#pragma once
// Pool templates that enemies name by their template file ("Enemy_Chicken"):
// each is instantiated once per battle, inactive, under the battle's pool
// (PoolingManager), as the source that the pool copies. Null without a pool
// or for a template that does not load (logged by the template loader).

#include <string_view>

namespace lw {

class GameObject;

class EnemyPoolSources {
public:
    static GameObject* Get(std::string_view templateName);
};

} // namespace lw
