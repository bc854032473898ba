/*
 * Hands out the lane list by reference, so callers see later changes to it.
 */
#include "battle/Path.h"
namespace lw {
const std::vector<Lane>& Path::GetPath() {
    return listPoint;
}
std::vector<Lane> Path::GetRoad() const {
    return {};
}
Lane Path::CreatePoint(const std::vector<Vector3>&, float, float) {
    return {};
}
} // namespace lw
