#pragma once
// A selectable that calls onClick when a pointer goes down and comes up on
// it without dragging, while it takes interaction (see Selectable.h).

#include "platform/ui/Selectable.h"
#include "platform/ui/UIEvent.h"

namespace lw {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    void OnPointerClick(PointerEventData& e) override;
    // Clicks from code (a keyboard shortcut): calls onClick only while the
    // button is active and takes interaction; returns whether it did.
    bool Press();

    static void Reflect(Fields<Button>& f) {
        ReflectBase(f);
        f.Field("onClick", &Button::onClick);
    }
};

} // namespace lw
