/*
 * Reports no target: target() is null, so callers must test it.
 */
#include "battle/TargetManager.h"
namespace lw {
GameObject* TargetManager::target() {
    return nullptr;
}
void TargetManager::Select(GameObject*) {}
void TargetManager::Clear() {}
} // namespace lw
