#pragma once
// The hp bar of a unit, on a child of the unit: hidden when it wakes, then
// shown exactly while 0 < hp and (hp < max or showAlways), filled hp / max
// (an empty bar when the maximum is 0 or below). It follows the Base_Healthy
// on its object or its parents.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

namespace lw {

class BloodBar : public Component {
public:
    Handle<Image> bloodBar;
    bool showAlways = false;

    virtual void OnHpChanged(float currentHp, float maxHp);

    void Awake() override;

    static void Reflect(Fields<BloodBar>& f) {
        f.Field("bloodBar", &BloodBar::bloodBar).Field("showAlways", &BloodBar::showAlways);
    }
};

} // namespace lw
