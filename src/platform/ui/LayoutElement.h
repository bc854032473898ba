#pragma once
// Overrides the sizes a layout group or size fitter reads for its object:
// a value of 0 or more replaces the object's own minimum, preferred or
// flexible size on that axis; a negative value leaves it. With ignoreLayout
// the object is left out of its parent's layout group altogether.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class LayoutElement final : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;

    static void Reflect(Fields<LayoutElement>& f) {
        f.Field("ignoreLayout", &LayoutElement::ignoreLayout)
            .Field("minWidth", &LayoutElement::minWidth)
            .Field("minHeight", &LayoutElement::minHeight)
            .Field("preferredWidth", &LayoutElement::preferredWidth)
            .Field("preferredHeight", &LayoutElement::preferredHeight)
            .Field("flexibleWidth", &LayoutElement::flexibleWidth)
            .Field("flexibleHeight", &LayoutElement::flexibleHeight);
    }
};

} // namespace lw
