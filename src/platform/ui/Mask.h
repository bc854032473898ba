#pragma once
// Clips the drawing and the raycasts of everything below its object to the
// object's rectangle. The object's own graphic is drawn unless
// showMaskGraphic is false (it stays a raycast target either way).

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class Mask final : public Component {
public:
    bool showMaskGraphic = true;

    static void Reflect(Fields<Mask>& f) { f.Field("showMaskGraphic", &Mask::showMaskGraphic); }
};

} // namespace lw
