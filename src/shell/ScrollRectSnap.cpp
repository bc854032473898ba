/*
 * Turns a chosen item, or a step to a neighbouring sibling, into a content position; both routes
 * end in SetItem, which records the item that the next step starts from.
 */
#include "shell/ScrollRectSnap.h"

#include "platform/GameObject.h"

namespace lw {

void ScrollRectSnap::Awake() {
    scrollRect = Handle<ScrollRectFixed>(gameObject()->GetComponent<ScrollRectFixed>());
}

void ScrollRectSnap::SetItem(GameObject* item) {
    // Recorded even when null, after which Next and Previos have nothing to step from.
    itemCurrent = ObjectHandle(item);
    ScrollRectFixed* s = scrollRect.Get();
    if (item && s)
        s->SetContentLocalPosition(-item->transform().localPosition());
}

void ScrollRectSnap::Next() {
    Step(1);
}

void ScrollRectSnap::Previos() {
    Step(-1);
}

void ScrollRectSnap::Step(int by) {
    GameObject* current = itemCurrent.Get();
    GameObject* parent = current ? current->parent() : nullptr;
    if (!parent)
        return;
    int index = current->GetSiblingIndex() + by;
    // With 3 children and the current one at index 2, Next gives 3 and stops here, keeping the
    // current item.
    if (index < 0 || index >= parent->childCount())
        return;
    SetItem(parent->GetChild(index));
}

} // namespace lw
