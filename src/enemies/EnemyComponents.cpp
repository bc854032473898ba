#include "enemies/EnemyComponents.h"

namespace lw {

void RegisterEnemyComponents() {}

} // namespace lw
