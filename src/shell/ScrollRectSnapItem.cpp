/*
 * Compares the item's distance from the view with a threshold each frame, and uses the `center`
 * flag to turn a lasting state into a single call on entry.
 */
#include "shell/ScrollRectSnapItem.h"

#include "platform/GameObject.h"

namespace lw {

void ScrollRectSnapItem::Awake() {
    scrollRect = Handle<ScrollRect>(gameObject()->GetComponentInParent<ScrollRect>(true));
    snap = Handle<ScrollRectSnap>(gameObject()->GetComponentInParent<ScrollRectSnap>(true));
}

void ScrollRectSnapItem::LateUpdate() {
    ScrollRect* view = scrollRect.Get();
    if (!view)
        return;
    float d = Vector2::Distance(view->transform().position().XY(), transform().position().XY());
    if (d < distance) {
        if (center)
            return;
        // Set even when no list is listening, so a callback attached while the item is centred
        // waits until it leaves and returns.
        center = true;
        ScrollRectSnap* s = snap.Get();
        if (s && s->onCenter)
            s->onCenter(gameObject());
    } else {
        center = false;
    }
}

} // namespace lw
