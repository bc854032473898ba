#pragma once
// The pass over every enabled canvas tree: brings rectangles, layout and
// Transforms up to date, draws the graphics, and answers UI raycasts.
//
// One draw source and one raycaster (priority 100, before the world's) serve
// all canvases; they are registered while any canvas is enabled.
//
// A UI raycast at a screen point hits, topmost first (the reverse of the
// drawing order, see Canvas.h), every active and enabled graphic with
// raycastTarget whose rectangle holds the point, unless a Mask or RectMask2D
// above it clips the point away, a CanvasGroup above it has blocksRaycasts
// off, or an IUIRaycastFilter on its object or above refuses. Only the first
// hit receives a pointer event, so a full-screen graphic with raycastTarget
// blocks input to everything under it.

#include "platform/Input.h"
#include "platform/Math.h"

#include <cstdint>
#include <vector>

namespace lw {

class Canvas;
class GameObject;

// What the canvas pass has done, counted since the last ResetWork(), so that
// tests and benchmarks can see work that a frame with no change should not
// do.
struct UIWork {
    uint64_t treeWalks = 0;   // canvas trees walked (update, draw or raycast)
    uint64_t rectsPlaced = 0; // rectangles placed anew (see RectTransform.h)
    uint64_t raycasts = 0;    // UI raycasts asked
};

class UISystem {
public:
    // The counters; the pass and RectTransform add to them.
    static UIWork& work();
    static void ResetWork() { work() = {}; }

    static void AddCanvas(Canvas* canvas);
    static void RemoveCanvas(Canvas* canvas);

    // Brings every enabled canvas tree up to date, or one root canvas's tree.
    static void UpdateAll();
    static void UpdateTree(Canvas* root);
    // The UI hits at a screen point, topmost first (appended to `out`).
    static void Raycast(Vector2 screen, std::vector<RaycastHit>& out);
    // The centre of the object's rectangle on screen, when the object is
    // active on an enabled canvas and that centre is on screen.
    static bool ScreenPointOf(GameObject* object, Vector2& out);
    // Adds the draw commands of every canvas (the draw source calls it).
    static void DrawAll();
};

} // namespace lw
