#pragma once
// The base of the layout groups: components that place their object's
// active children (those with a RectTransform and not ignoring layout) in
// their rectangle, inside `padding`, aligned by childAlignment.
//
// The canvas pass asks the group to lay out each time it brings the tree up
// to date; the group writes its children's anchors (to its top-left corner),
// anchoredPosition and sizeDelta only when the placement it computes differs
// from the one it last wrote (children, their order, sizes or its own
// rectangle changed), so a child moved by hand stays where it was put until
// then. SetDirty makes the next pass write again.

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Templates.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/Text.h"

#include <cstdint>
#include <vector>

namespace lw {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

// Padding in templates: [left, right, top, bottom] or {"left": .., ...}.
template <> struct FieldCodec<RectOffset> {
    static bool Read(const nlohmann::json& j, RectOffset& out, const RefMap&);
    static void Copy(RectOffset& d, const RectOffset& s, const RefMap&) { d = s; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void SetDirty() { m_dirty = true; }
    // The canvas pass: lays the children out in `self` (this object's rectangle).
    void Apply(RectTransform& self);
    // The group's own sizes along an axis, from its children.
    virtual LayoutSizes CalcSizes(int axis, float width) = 0;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("padding", &T::padding).Field("childAlignment", &T::childAlignment);
    }

protected:
    struct Placement {
        uint32_t slot = 0, generation = 0;
        float x = 0, y = 0, width = 0, height = 0; // from the top-left corner, y downwards
        bool operator==(const Placement&) const = default;
    };
    // Fills m_children with the children that take part.
    void CollectChildren();
    // Computes one placement per entry of m_children into m_next.
    virtual void Arrange(Vector2 size) = 0;
    // The child's current size in this group's rectangle.
    Vector2 CurrentSize(RectTransform& child) const;
    // 0 / 0.5 / 1 along the axis for childAlignment (vertically, from the top).
    float AlignmentFactor(int axis) const;

    std::vector<RectTransform*> m_children;
    std::vector<Placement> m_next;
    Rect m_selfRect{};

private:
    std::vector<Placement> m_written;
    bool m_dirty = true;
};

} // namespace lw
