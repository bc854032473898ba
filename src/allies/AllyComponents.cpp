#include "allies/AllyComponents.h"

namespace lw {

void RegisterAllyComponents() {}

} // namespace lw
