#pragma once
// On each item of a snapping list: after every frame's movement, the item
// counts as centred while its x-y distance to the scroll view's position is
// below `distance`, and tells the list's `onCenter` once each time it comes
// into the centre (leaving it tells nothing). The scroll view and the list
// are the nearest ones above the item, found when it wakes.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/ScrollRectFixed.h"
#include "shell/ScrollRectSnap.h"

namespace lw {

class ScrollRectSnapItem final : public Component {
public:
    float distance = 0;
    Handle<ScrollRect> scrollRect;
    Handle<ScrollRectSnap> snap;
    bool center = false;

    void Awake() override;
    void LateUpdate() override;

    static void Reflect(Fields<ScrollRectSnapItem>& f) { f.Field("distance", &ScrollRectSnapItem::distance); }
};

} // namespace lw
