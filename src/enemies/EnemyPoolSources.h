#pragma once
// Pool templates that enemies name by their template file ("Enemy_Chicken"):
// each is instantiated once per battle scene, inactive, as the source that
// PoolingManager copies. Null (logged once by the template loader) for a
// template that does not load.

#include <string_view>

namespace lw {

class GameObject;

class EnemyPoolSources {
public:
    static GameObject* Get(std::string_view templateName);
};

} // namespace lw
