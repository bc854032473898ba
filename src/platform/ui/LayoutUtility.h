#pragma once
// The sizes that layout reads off a UI object, per axis (0 width, 1 height),
// in canvas units: a LayoutElement's overrides first, then the object's
// layout group, then its graphic's own preferred size (a text's measured
// size, an image's sprite size), else 0. Preferred is never below minimum.
// `width` is the width the object is going to have, for heights that depend
// on it (wrapped text, grids).

namespace lw {

class GameObject;
class RectTransform;

struct LayoutSizes {
    float min = 0;
    float preferred = 0;
    float flexible = 0;
};

class LayoutUtility {
public:
    static LayoutSizes GetSizes(GameObject* object, int axis, float width);
    static float GetPreferredSize(GameObject* object, int axis, float width) {
        return GetSizes(object, axis, width).preferred;
    }
    // Whether the object takes part in its parent's layout group.
    static bool InLayout(GameObject* object);
};

} // namespace lw
