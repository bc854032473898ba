/*
 * Pointer clicks and clicks from code share one path, Press, which checks interaction.
 */
#include "platform/ui/Button.h"

namespace lw {

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

bool Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

} // namespace lw
