/*
 * Hands `start` and `end` to the scroll view cached on waking; with no such view, Action does
 * nothing.
 */
#include "shell/ScrollRectPhase.h"

#include "platform/GameObject.h"

namespace lw {

void ScrollRectPhase::Awake() {
    scrollRect = Handle<ScrollRectFixed>(gameObject()->GetComponent<ScrollRectFixed>());
}

void ScrollRectPhase::Action() {
    if (ScrollRectFixed* s = scrollRect.Get())
        s->SetPosition(start, end);
}

} // namespace lw
