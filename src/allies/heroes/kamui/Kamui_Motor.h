#pragma once
// Kamui's motor: the hero motor, held still (speed factor 0) while his heal
// animation plays; an order given meanwhile is kept and walked after it.

#include "allies/heroes/Hero_Motor.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Kamui_Intrinsic2;

class Kamui_Motor : public Hero_Motor {
public:
    Handle<Kamui_Intrinsic2> intrinsic2;

    float speedMultiply() const override;
    void Awake() override;

    static void Reflect(Fields<Kamui_Motor>& f) { ReflectBase(f); }
};

} // namespace lw
