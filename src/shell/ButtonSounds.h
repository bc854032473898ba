#pragma once
// Plays a keyed sound on every click of the button on its object, or on
// every change (on and off) of the toggle on its object; found when the
// object wakes.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class ButtonSounds final : public Component {
public:
    std::string soundName;

    void OnClick();

    void Awake() override;

    static void Reflect(Fields<ButtonSounds>& f) { f.Field("soundName", &ButtonSounds::soundName); }
};

} // namespace lw
