#pragma once
// Children in one row (HorizontalLayoutGroup, left to right) or one column
// (VerticalLayoutGroup, top to bottom), `spacing` apart.
//
// On an axis whose size the group controls, children get their layout
// sizes (LayoutUtility.h): the preferred size when there is room, between
// minimum and preferred when there is not, and the room left over shared by
// flexible size (childForceExpand counts every child as flexible 1). On an
// axis it does not control, children keep their own size and
// childForceExpand only widens the slots they are aligned in.

#include "platform/ui/LayoutGroup.h"

#include <vector>

namespace lw {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

    LayoutSizes CalcSizes(int axis, float width) override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        LayoutGroup::ReflectBase(f);
        f.Field("spacing", &T::spacing)
            .Field("childControlWidth", &T::childControlWidth)
            .Field("childControlHeight", &T::childControlHeight)
            .Field("childForceExpandWidth", &T::childForceExpandWidth)
            .Field("childForceExpandHeight", &T::childForceExpandHeight);
    }

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : m_axis(mainAxis) {}
    void Arrange(Vector2 size) override;

private:
    LayoutSizes ChildSizes(RectTransform& child, int axis, float width);
    bool Controls(int axis) const { return axis == 0 ? childControlWidth : childControlHeight; }
    bool Expands(int axis) const { return axis == 0 ? childForceExpandWidth : childForceExpandHeight; }

    int m_axis;
    std::vector<LayoutSizes> m_sizes;
    std::vector<float> m_slots;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
    static void Reflect(Fields<HorizontalLayoutGroup>& f) { ReflectBase(f); }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
    static void Reflect(Fields<VerticalLayoutGroup>& f) { ReflectBase(f); }
};

} // namespace lw
