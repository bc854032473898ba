#pragma once
// The rectangle of a UI object, placed against its parent's rectangle.
//
// Anchors are fractions of the parent's rectangle (min and max corner); the
// pivot is a fraction of the object's own rectangle; sizeDelta is the
// object's size minus the span between its anchors; anchoredPosition is
// where the pivot sits relative to the anchor reference point (the pivot's
// fraction of the way from the min anchor to the max anchor). Units are
// canvas units (see Canvas.h). A parent without a RectTransform counts as a
// rectangle of size zero at its origin.
//
// The object's Transform carries the result: its local x and y are the
// pivot's place in the parent's space, so code that reads or moves
// transforms works on UI objects, in the world of the canvas's camera. The
// two are reconciled whenever the UI is brought up to date (at the end of
// each frame's updates, before drawing, before every UI raycast, and on each
// query below): a changed anchoredPosition wins; otherwise, when someone
// moved the Transform, anchoredPosition follows it. A RectTransform places
// the Transform from its fields when it wakes (so a template's "position" is
// not used; an object copied and then moved stays where it was moved).
// Rotation, scale and z stay the Transform's own.
//
// Layout groups and size fitters write these fields while the canvas is
// brought up to date (see LayoutGroup.h).
//
// Placing a rectangle is skipped when nothing it is placed from changed
// since the last time: the parent's rectangle, the five fields above and
// the Transform's local x and y are the same, bit for bit, as they were then
// (counted in UISystem::work().rectsPlaced when it is not skipped).

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"

#include <cstdint>
#include <vector>

namespace lw {

class Canvas;
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class Graphic;
class LayoutGroup;
class Mask;
class RectMask2D;
class RectTransform;

// The components of a UI object that the canvas pass asks for at every
// visit, found once and kept until the object's components change (see
// UISystem.cpp). Whether each is enabled is asked at the visit.
struct UINodeParts {
    Canvas* canvas = nullptr;
    ContentSizeFitter* fitter = nullptr;
    CanvasGroup* group = nullptr;
    LayoutGroup* layout = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    std::vector<Graphic*> graphics;  // in component order
    std::vector<Component*> filters; // raycast filters, in component order
    uint32_t version = 0xFFFFFFFFu;  // the object's components version they were found at
    // What the pass found on each child, by sibling index, kept while the
    // same object (slot and generation) sits there with the same components
    // version.
    struct Child {
        const GameObject* object = nullptr;
        uint32_t slot = 0, generation = 0, version = 0;
        RectTransform* rect = nullptr;
        Canvas* canvas = nullptr;     // asked for a child without a rectangle only
        CanvasGroup* group = nullptr; // likewise
    };
    std::vector<Child> children;
};

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform final : public Component {
public:
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition{};

    // The rectangle in the object's own space (origin at the pivot), brought
    // up to date first.
    Rect rect();
    Vector2 size();
    // Gives the rectangle this size along the axis without moving the anchors.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // World corners: bottom-left, top-left, top-right, bottom-right.
    void GetWorldCorners(Vector3 out[4]);
    // The rectangle's bounds on screen, in pixels (axis-aligned).
    Rect ScreenRect();
    Vector2 ScreenCenter();
    // Maps a screen point into the object's own space; false outside a canvas.
    bool ScreenPointToLocal(Vector2 screen, Vector2& local);
    bool ContainsScreenPoint(Vector2 screen);
    // The root canvas of this object's tree, or null when it is on none.
    Canvas* rootCanvas() const;
    // Brings this rectangle (and its parents') up to date now. Layout groups
    // are applied by the canvas pass only (Canvas::ForceUpdateCanvases).
    void ForceUpdate();

    void Awake() override;

    // The rectangle as of the last update, without updating.
    const Rect& cachedRect() const { return m_rect; }
    // Used by the canvas pass: the parts it keeps for this object.
    UINodeParts& uiParts() { return m_parts; }
    // Used by the canvas pass: places this rectangle in its parent's.
    void ApplyParentRect(const Rect& parent);
    // Used by root canvases: the rectangle is the whole canvas.
    void ApplyCanvasSize(Vector2 size);
    // The anchor span in the parent's rectangle along each axis.
    Vector2 AnchorSpan(const Rect& parent) const;

    static void Reflect(Fields<RectTransform>& f) {
        f.Field("anchorMin", &RectTransform::anchorMin)
            .Field("anchorMax", &RectTransform::anchorMax)
            .Field("pivot", &RectTransform::pivot)
            .Field("sizeDelta", &RectTransform::sizeDelta)
            .Field("anchoredPosition", &RectTransform::anchoredPosition);
    }

private:
    Rect ParentRect();

    // Everything a placement is made from, compared bit for bit.
    struct Placed {
        Rect parent;
        Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition, local;
    };
    Placed PlacedFrom(const Rect& parent) const;

    Rect m_rect{-50, -50, 100, 100};
    UINodeParts m_parts;
    Placed m_placed{};
    Vector2 m_lastAnchored{};
    Vector2 m_writtenLocal{};
    bool m_reconciled = false;
};

} // namespace lw
