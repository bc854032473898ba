#pragma once
// The hp bar drawn over an ally on the map: `fill` (a sprite whose pivot is
// its left end) is scaled in x to hp / max. The bar shows while the ally is
// alive (hp above 0), with showAlways, or only while it is hurt without.
// It follows the Base_Healthy on its object or its parents.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Ally_BloodBar : public Component {
public:
    ObjectHandle fill;
    bool showAlways = true;

    void OnHpChanged(float currentHp, float maxHp);
    void Start() override;

    static void Reflect(Fields<Ally_BloodBar>& f) {
        f.Field("fill", &Ally_BloodBar::fill).Field("showAlways", &Ally_BloodBar::showAlways);
    }

private:
    void Show(bool visible);
};

} // namespace lw
