/*
 * Holds what the layout groups share: reading padding, collecting children and writing placements.
 * Apply refreshes m_selfRect and m_children, has the subclass's Arrange fill m_next, and touches
 * the children only if the result differs from m_written or the group is dirty.
 */
#include "platform/ui/LayoutGroup.h"
#include "platform/JsonReader.h"

#include "platform/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace lw {

bool FieldCodec<RectOffset>::Read(const nlohmann::json& j, RectOffset& out, const RefMap&) {
    // Values gather in a local, so out is untouched on failure. Sides missing from an object stay
    // 0, while an unknown key or a non-number rejects the whole value.
    RectOffset r;
    if (j.is_array()) {
        if (j.size() != 4)
            return false;
        float f[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i)
            if (!json_value::Float(j[i], f[i]))
                return false;
        r = {f[0], f[1], f[2], f[3]};
    } else if (j.is_object()) {
        for (auto& [k, v] : j.items()) {
            float f = 0;
            if (!json_value::Float(v, f))
                return false;
            if (k == "left")
                r.left = f;
            else if (k == "right")
                r.right = f;
            else if (k == "top")
                r.top = f;
            else if (k == "bottom")
                r.bottom = f;
            else
                return false;
        }
    } else {
        return false;
    }
    out = r;
    return true;
}

void LayoutGroup::CollectChildren() {
    m_children.clear();
    for (GameObject* child : gameObject()->children())
        if (LayoutUtility::InLayout(child))
            m_children.push_back(child->GetComponent<RectTransform>());
}

Vector2 LayoutGroup::CurrentSize(RectTransform& child) const {
    Vector2 span = child.AnchorSpan(m_selfRect);
    return span + child.sizeDelta;
}

float LayoutGroup::AlignmentFactor(int axis) const {
    // The alignment value is read as a 3 x 3 grid, row by row: 5 gives 5 % 3 = 2, factor 1 across,
    // and 5 / 3 = 1, factor 0.5 down.
    int a = int(childAlignment);
    return axis == 0 ? float(a % 3) * 0.5f : float(a / 3) * 0.5f;
}

void LayoutGroup::Apply(RectTransform& self) {
    m_selfRect = self.cachedRect();
    CollectChildren();
    m_next.clear();
    Arrange({m_selfRect.width, m_selfRect.height});
    // Placements include the child's slot and generation, so swapping two children of equal size
    // still counts as a change.
    bool changed = m_dirty || m_next.size() != m_written.size();
    for (size_t i = 0; !changed && i < m_next.size(); ++i)
        changed = !(m_next[i] == m_written[i]);
    if (!changed)
        return;
    m_dirty = false;
    m_written = m_next;
    for (size_t i = 0; i < m_children.size() && i < m_next.size(); ++i) {
        RectTransform& c = *m_children[i];
        const Placement& p = m_next[i];
        // With both anchors on one point, sizeDelta is the full size. The position is that of the
        // pivot, with y pointing up: x 10, y 20, size 100 x 40 and a centred pivot give (60, -40).
        c.anchorMin = c.anchorMax = {0, 1};
        c.sizeDelta = {p.width, p.height};
        c.anchoredPosition = {p.x + c.pivot.x * p.width, -(p.y + (1 - c.pivot.y) * p.height)};
    }
}

} // namespace lw
