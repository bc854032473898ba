/*
 * Lays children out along m_axis and aligns them across it. Arrange settles widths before heights,
 * reading sizes through ChildSizes and writing positions and lengths to m_next, while m_sizes and
 * m_slots are scratch storage for the main axis. CalcSizes combines the same child sizes into the
 * group's own: summed along m_axis, the largest across it.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {

// On a controlled axis the sizes come from LayoutUtility, which may recurse into a nested group.
// Otherwise the child's current size serves as both minimum and preferred, so its slot can't
// shrink below it.
LayoutSizes HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float width) {
    LayoutSizes s;
    if (Controls(axis)) {
        s = LayoutUtility::GetSizes(child.gameObject(), axis, width);
    } else {
        Vector2 cur = CurrentSize(child);
        float v = axis == 0 ? cur.x : cur.y;
        s = {v, v, 0};
    }
    if (Expands(axis))
        s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::Arrange(Vector2 size) {
    size_t n = m_children.size();
    m_next.resize(n);
    for (size_t i = 0; i < n; ++i) {
        m_next[i] = {};
        m_next[i].slot = m_children[i]->slotIndex();
        m_next[i].generation = m_children[i]->slotGeneration();
    }
    if (n == 0)
        return;
    // Widths first: a child's height may depend on the width it gets.
    for (int axis = 0; axis < 2; ++axis) {
        float inner = axis == 0 ? size.x - padding.horizontal() : size.y - padding.vertical();
        float start = axis == 0 ? padding.left : padding.top;
        float align = AlignmentFactor(axis);
        auto set = [&](size_t i, float pos, float len) {
            if (axis == 0) {
                m_next[i].x = pos;
                m_next[i].width = len;
            } else {
                m_next[i].y = pos;
                m_next[i].height = len;
            }
        };
        // Across the main axis each child is handled alone: a flexible one fills the inner length,
        // others take their preferred size up to it, and neither goes below the minimum.
        if (axis != m_axis) {
            for (size_t i = 0; i < n; ++i) {
                LayoutSizes s = ChildSizes(*m_children[i], axis, m_next[i].width);
                float len = s.preferred;
                if (Controls(axis))
                    len = std::max(s.min, s.flexible > 0 ? inner : std::min(inner, s.preferred));
                set(i, start + (inner - len) * align, len);
            }
            continue;
        }
        float sumMin = 0, sumPref = 0, sumFlex = 0;
        m_sizes.resize(n);
        for (size_t i = 0; i < n; ++i) {
            // During the height pass m_next[i].width already holds the final width; during the
            // width pass it is still 0.
            m_sizes[i] = ChildSizes(*m_children[i], axis, m_next[i].width);
            sumMin += m_sizes[i].min;
            sumPref += m_sizes[i].preferred;
            sumFlex += m_sizes[i].flexible;
        }
        float gaps = spacing * float(n - 1);
        float avail = inner - gaps;
        float extra = 0, t = 1;
        // Either there is spare room to share, or t says how far slots grow from minimum to
        // preferred. Two children with minimum 50 and preferred 100 in 150 get t = (150 - 100) /
        // (200 - 100) = 0.5, so 75 each. If minimum and preferred sums are equal, t = 0 avoids
        // dividing by zero.
        if (sumPref <= avail)
            extra = avail - sumPref;
        else if (sumPref > sumMin)
            t = std::max(0.0f, (avail - sumMin) / (sumPref - sumMin));
        else
            t = 0;
        float used = gaps;
        m_slots.resize(n);
        for (size_t i = 0; i < n; ++i) {
            const LayoutSizes& s = m_sizes[i];
            float slot = s.min + (s.preferred - s.min) * std::min(1.0f, t);
            if (sumFlex > 0)
                slot += extra * s.flexible / sumFlex;
            m_slots[i] = slot;
            used += slot;
        }
        // Once flexible children have absorbed the spare room the slots fill the inner length, so
        // nothing is left to align. Otherwise the remainder, negative on overflow, is split by the
        // alignment factor.
        float pos = start + (sumFlex > 0 && extra > 0 ? 0 : (inner - used) * align);
        for (size_t i = 0; i < n; ++i) {
            float len = Controls(axis) ? m_slots[i] : m_sizes[i].preferred;
            set(i, pos + (m_slots[i] - len) * align, len);
            pos += m_slots[i] + spacing;
        }
    }
}

LayoutSizes HorizontalOrVerticalLayoutGroup::CalcSizes(int axis, float width) {
    // CurrentSize measures children against m_selfRect, and a parent may ask for sizes before
    // Apply has refreshed it.
    if (auto* rt = gameObject()->GetComponent<RectTransform>())
        m_selfRect = rt->cachedRect();
    CollectChildren();
    float pad = axis == 0 ? padding.horizontal() : padding.vertical();
    float innerWidth = width - padding.horizontal();
    LayoutSizes total;
    for (RectTransform* child : m_children) {
        float childWidth = 0;
        // A height may depend on the width, so the child's width is estimated first. A column that
        // controls widths uses the same formula as Arrange; in other cases the preferred width is
        // used.
        if (axis == 1) {
            LayoutSizes w = ChildSizes(*child, 0, 0);
            childWidth = w.preferred;
            if (Controls(0) && m_axis == 1)
                childWidth = std::max(w.min, w.flexible > 0 ? innerWidth : std::min(innerWidth, w.preferred));
        }
        LayoutSizes s = ChildSizes(*child, axis, childWidth);
        if (axis == m_axis) {
            total.min += s.min;
            total.preferred += s.preferred;
            total.flexible += s.flexible;
        } else {
            total.min = std::max(total.min, s.min);
            total.preferred = std::max(total.preferred, s.preferred);
            total.flexible = std::max(total.flexible, s.flexible);
        }
    }
    // n children have n - 1 gaps. The empty check matters because size() is unsigned and 0 - 1
    // would wrap to a huge number.
    if (axis == m_axis && !m_children.empty()) {
        total.min += spacing * float(m_children.size() - 1);
        total.preferred += spacing * float(m_children.size() - 1);
    }
    total.min += pad;
    total.preferred += pad;
    return total;
}

} // namespace lw
