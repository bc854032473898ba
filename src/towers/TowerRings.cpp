/*
 * Gives the ring requests empty bodies: opening, closing and forgetting change nothing, and both
 * queries answer false for every point.
 */
#include "towers/TowerRings.h"

namespace lw {

void TowerRings::OpenBuilder(TowerPoint*) {}
void TowerRings::OpenUpgrader(TowerPoint*) {}
void TowerRings::CloseBuilder() {}
void TowerRings::CloseUpgrader() {}
bool TowerRings::IsBuilderOpenOn(const TowerPoint*) {
    return false;
}
bool TowerRings::IsUpgraderOpenOn(const TowerPoint*) {
    return false;
}
void TowerRings::Forget(const TowerPoint*) {}

} // namespace lw
