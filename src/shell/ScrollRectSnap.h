#pragma once
// A snapping list on a fixed scroll view (on the same object, found when
// the object wakes): SetItem glides the content so that the item sits at the
// view's anchor (the content goes to minus the item's local position), and
// Next and Previos step to the neighbouring sibling of the current item,
// without wrapping round. `onCenter` hears of every item that comes near the
// centre of the view (ScrollRectSnapItem).

#include "platform/Component.h"
#include "platform/Handle.h"
#include "shell/ScrollRectFixed.h"

#include <functional>

namespace lw {

class ScrollRectSnap final : public Component {
public:
    ObjectHandle itemCurrent;
    std::function<void(GameObject*)> onCenter;
    Handle<ScrollRectFixed> scrollRect;

    void SetItem(GameObject* item);
    void Next();
    void Previos();

    void Awake() override;

private:
    void Step(int by);
};

} // namespace lw
