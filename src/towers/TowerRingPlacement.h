#pragma once
// Where a ring shows its point: the world position under the "ui" camera
// at the screen point where the "main" camera shows `world` (the position
// itself when either camera is missing), and the shift on screen that keeps
// a ring's buttons off the HUD.

#include "platform/Math.h"

#include <span>

namespace lw {

class TowerRingPlacement {
public:
    static Vector3 ChangePositionToUI(Vector3 world);
    // The screen point (pixels) of `world` under the "main" camera; false
    // when either camera is missing.
    static bool ScreenOf(Vector3 world, Vector2& screen);
    // The world position under the "ui" camera of a screen point.
    static Vector3 ScreenToUI(Vector2 screen);

    // The shortest shift (pixels) of all of `buttons` together that leaves
    // none of them overlapping any of `covers` and all of them inside a
    // screen of `screen` size: zero when they fit where they are. Shifts
    // are tried that bring a button's edge just past a cover's or the
    // screen's edge, along one axis or both; when none fits, zero. At most
    // kMaxRects buttons and kMaxRects covers are taken.
    static constexpr size_t kMaxRects = 16;
    static Vector2 Clearance(std::span<const Rect> buttons, std::span<const Rect> covers, Vector2 screen);
};

} // namespace lw
