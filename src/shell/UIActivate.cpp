/*
 * Sets the object's active state from the derived class's activate(), at Start and on the events
 * passed to SetupOn.
 */
#include "shell/UIActivate.h"

#include "data/EventDispatcher.h"
#include "platform/GameObject.h"

namespace lw {

void UIActivate::Setup() {
    gameObject()->SetActive(activate());
}

void UIActivate::Start() {
    Setup();
}

void UIActivate::SetupOn(std::initializer_list<EventID> events) {
    // The handler holds a handle, so an event posted after the component is gone does nothing.
    Handle<UIActivate> self(this);
    for (EventID id : events)
        EventDispatcher::AddEvent(
            id,
            [self](const std::any&) {
                if (UIActivate* a = self.Get())
                    a->Setup();
            },
            this);
}

} // namespace lw
