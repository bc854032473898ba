/*
 * Stores a copy of the points and the starting distance; stopping ends the coroutines running on
 * this component.
 */
#include "battle/PathMovement.h"
namespace lw {
void PathMovement::SetPath(const std::vector<Vector3>& p, float startDistance, std::function<void()>) {
    points = p;
    currentDistance = startDistance;
}
void PathMovement::Stop() {
    StopAllCoroutines();
}
Routine PathMovement::IEMove(std::function<void()>) {
    co_return;
}
void PathMovement::MoveTo(Vector3) {}
} // namespace lw
