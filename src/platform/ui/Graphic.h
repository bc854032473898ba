#pragma once
// The base of everything a canvas draws (images, texts) and of what a UI
// raycast can hit.
//
// A graphic draws its RectTransform's rectangle in the colour
// `color` × rendererColor() × the alpha of the canvas groups above it, clipped
// by the masks above it. rendererColor is the UI's own multiplier, apart
// from `color`: buttons tint their target graphic through it, and code that
// tints a whole subtree sets it. A graphic with raycastTarget is hit by UI
// raycasts inside its rectangle (see UISystem.h for the order and what
// blocks them). A graphic makes sure its object has a RectTransform when it
// wakes.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Canvas;
class RectTransform;

// What the canvas pass hands each graphic it draws.
struct UIDrawContext {
    const Canvas* canvas = nullptr; // the tree's root canvas
    int layer = 0;                  // the sorting order in force
    int order = 0;                  // the graphic's place in drawing order
    float alpha = 1;                // product of the canvas groups above
    Rect clip{0, 0, -1, -1};        // screen pixels; a negative width means none
};

// Where a graphic lands on screen, in pixels, before rotation.
struct UIScreenPlacement {
    Rect rect;
    float angle = 0;
    bool flipX = false, flipY = false;
    float pixelsPerUnit = 1; // screen pixels per canvas unit of the graphic, vertically
};

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    bool raycastTarget = true;

    Color rendererColor() const { return m_rendererColor; }
    void SetRendererColor(Color c) { m_rendererColor = c; }
    RectTransform* rectTransform();

    void Awake() override;

    // Adds this graphic's draw commands; called by the canvas pass.
    virtual void OnDraw(const UIDrawContext& ctx) = 0;
    // Whether a point in the object's own space hits the graphic (default:
    // inside its rectangle).
    virtual bool HitLocal(Vector2 local);
    // The graphic's own preferred size in canvas units for layout along an
    // axis (0 width, 1 height); `width` is the width it will have, for
    // heights that depend on it. Negative: no preference.
    virtual float PreferredSize(int axis, float width);

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("color", &T::color).Field("raycastTarget", &T::raycastTarget);
    }

protected:
    Color DrawColor(const UIDrawContext& ctx) const;
    bool Placement(const UIDrawContext& ctx, UIScreenPlacement& out);

private:
    Color m_rendererColor{1, 1, 1, 1};
};

} // namespace lw
