#pragma once
// The enemy's hp bar over its chicken or its web: the battle's
// BloodBarTarget (shown while its enemy is set and alive) whose fill is a
// sprite, `fill`, scaled in x to hp / max like the enemy's own bar.

#include "battle/hud/BloodBarTarget.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Enemy_BloodBarTarget : public BloodBarTarget {
public:
    ObjectHandle fill;

    void OnHpChanged(float currentHp, float maxHp) override;

    static void Reflect(Fields<Enemy_BloodBarTarget>& f) {
        f.Field("bloodBar", &BloodBarTarget::bloodBar).Field("fill", &Enemy_BloodBarTarget::fill);
    }
};

} // namespace lw
