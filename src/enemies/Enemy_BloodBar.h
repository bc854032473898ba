#pragma once
// An enemy's hp bar drawn in the world: the battle's BloodBar (shown while
// hurt and alive) whose fill is a sprite, `fill`, scaled in x to hp / max
// from its left end (its sprite's pivot at x = 0).

#include "battle/hud/BloodBar.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Enemy_BloodBar : public BloodBar {
public:
    ObjectHandle fill;

    void OnHpChanged(float currentHp, float maxHp) override;
    // Scales `fill` in x to hp / max, clamped to 0..1 (0 for a maximum of 0 or below).
    static void ShowFill(GameObject* fill, float currentHp, float maxHp);

    static void Reflect(Fields<Enemy_BloodBar>& f) {
        f.Field("bloodBar", &BloodBar::bloodBar)
            .Field("showAlways", &BloodBar::showAlways)
            .Field("fill", &Enemy_BloodBar::fill);
    }
};

} // namespace lw
