#pragma once
// Presses a UI button with a keyboard key (escape closes a board): in a
// frame in which `keyCode` went down, the button's click handlers run when
// the button takes interaction and is what a tap at its centre would hit
// (its object or one of its children on top), so a button under a popup is
// not pressed. The button is the one on the same object and the canvas the
// one above it, found when the object wakes.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Input.h"
#include "platform/Templates.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"

#include <string>
#include <vector>

namespace lw {

class ButtonKeyBoard final : public Component {
public:
    // A key by its lower-case name (Input.h): "escape", "space", "a", ...
    std::string keyCode = "escape";
    Handle<Button> button;
    Handle<Canvas> canvas;

    void Awake() override;
    void Update() override;

    static void Reflect(Fields<ButtonKeyBoard>& f) { f.Field("keyCode", &ButtonKeyBoard::keyCode); }

private:
    std::vector<RaycastHit> m_raycastResults;
};

} // namespace lw
