#pragma once
// Touch-phase tests that fall back to the mouse on a device without touch,
// and tests of whether the pointer is over a UI object.
//
// - With touch support, IsTouch(phase) is true when any current touch is in
//   that phase. Without it the primary mouse button stands in: began = went
//   down this frame, ended = released this frame, moved and stationary =
//   held, canceled = never.
// - UI raycasts use the hits of every raycaster (EventSystem::RaycastAll)
//   except the world's collider hits, topmost first.
// Frame loop only.

#include "platform/Input.h"

#include <cstdint>

namespace lw {

class GameObject;

class PhaseInput {
public:
    static bool IsTouch(TouchPhase phase);
    static bool IsTouchDown() { return IsTouch(TouchPhase::Began); }
    static bool IsTouchUp() { return IsTouch(TouchPhase::Ended); }

    // UI raycast at the object's own position (x, y) taken as a screen
    // point: true when the topmost hit is the object or one of its
    // descendants, false when nothing is hit.
    static bool IsTop(GameObject* object);
    // UI raycast at each current touch (or at the mouse without touch
    // support): true as soon as a hit is the object or one of its descendants.
    static bool IsPointerOverGameObject(GameObject* object);
    // True when a UI raycast at any current touch (or the mouse) hits anything.
    static bool IsPointerOverGameObject();
    // As the previous, counting only hits on a layer of the mask.
    static bool IsPointerOverGameObject(uint32_t layerMask);
};

} // namespace lw
