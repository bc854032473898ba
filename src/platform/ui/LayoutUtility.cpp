/*
 * Answers the two questions layout asks of an object: whether it takes part, and its minimum,
 * preferred and flexible size on an axis. GetSizes and a group's CalcSizes can call each other
 * down a tree of nested groups.
 */
#include "platform/ui/LayoutUtility.h"

#include "platform/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace lw {

// The RectTransform check also lets CollectChildren store the component without testing it for
// null.
bool LayoutUtility::InLayout(GameObject* object) {
    if (!object->activeInHierarchy() || object->IsDestroyed() || !object->GetComponent<RectTransform>())
        return false;
    auto* element = object->GetComponent<LayoutElement>();
    return !(element && element->isActiveAndEnabled() && element->ignoreLayout);
}

LayoutSizes LayoutUtility::GetSizes(GameObject* object, int axis, float width) {
    LayoutSizes s;
    if (auto* group = object->GetComponent<LayoutGroup>(); group && group->isActiveAndEnabled()) {
        s = group->CalcSizes(axis, width);
    } else {
        // Without an active group, the first enabled graphic that reports a size of 0 or more
        // decides the preferred size.
        for (const auto& c : object->components())
            if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->isActiveAndEnabled()) {
                float p = g->PreferredSize(axis, width);
                if (p >= 0) {
                    s.preferred = p;
                    break;
                }
            }
    }
    if (auto* e = object->GetComponent<LayoutElement>(); e && e->isActiveAndEnabled()) {
        float mn = axis == 0 ? e->minWidth : e->minHeight;
        float pr = axis == 0 ? e->preferredWidth : e->preferredHeight;
        float fl = axis == 0 ? e->flexibleWidth : e->flexibleHeight;
        if (mn >= 0)
            s.min = mn;
        if (pr >= 0)
            s.preferred = pr;
        if (fl >= 0)
            s.flexible = fl;
    }
    // Done after the overrides, so minimum 80 with preferred 50 gives 80. Arrange relies on this
    // order when it interpolates from minimum to preferred.
    s.preferred = std::max(s.preferred, s.min);
    return s;
}

} // namespace lw
