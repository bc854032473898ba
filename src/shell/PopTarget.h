#pragma once
// Names its object as where the scene's reward pops of one flight land
// (EffectManager: "gem", "crystal", "battlePassPoint", "vipPoint", "gold"),
// for a counter or button that a layer above the shell adds to a screen and
// the screen's own template cannot name. It takes the place at Start, when
// every object of the scene is awake; an unknown flight is logged and
// changes nothing.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class PopTarget final : public Component {
public:
    std::string flight;

    void Start() override;

    static void Reflect(Fields<PopTarget>& f) { f.Field("flight", &PopTarget::flight); }
};

} // namespace lw
