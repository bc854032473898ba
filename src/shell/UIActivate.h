#pragma once
// The base of the menu's activators: a button (or badge) shown only while
// its condition holds. Setup shows or hides the component's own object by
// `activate`; it runs when the component starts, and again on the events
// each kind names (registered when it starts; the bus forgets them at the
// scene's unload).

#include "data/EventID.h"
#include "platform/Component.h"

#include <initializer_list>

namespace lw {

class UIActivate : public Component {
public:
    virtual bool activate() const = 0;
    void Setup();
    void Start() override;

protected:
    // Runs Setup whenever one of the events is posted.
    void SetupOn(std::initializer_list<EventID> events);
};

} // namespace lw
