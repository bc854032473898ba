#include "towers/TowerComponents.h"

namespace lw {

void RegisterTowerComponents() {}

} // namespace lw
