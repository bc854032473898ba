/*
 * Recomputes the width from the scale kept in Awake, not from the current one, so nothing
 * accumulates; at 1600x720 x grows by 1.25.
 */
#include "battle/flow/DirectBoundScaler.h"

#include "platform/GameObject.h"
#include "platform/Screen.h"

namespace lw {

void DirectBoundScaler::Awake() {
    scale = transform().localScale();
}

void DirectBoundScaler::LateUpdate() {
    const float w = float(Screen::width());
    const float h = float(Screen::height());
    if (h <= 0 || resolution.x <= 0)
        return;
    transform().SetLocalScale({scale.x * (resolution.y * w) / (resolution.x * h), scale.y, scale.z});
}

} // namespace lw
