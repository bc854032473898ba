#pragma once
// The chicken form (see Enemy_DecoyEffect): the decoy doubles every hit it
// passes on. Refused while the enemy is in a web.

#include "battle/core/IChicken.h"
#include "enemies/Enemy_DecoyEffect.h"

namespace lw {

class Enemy_SpiderWeb;

class Enemy_Chicken : public Enemy_DecoyEffect, public IChicken {
public:
    // Template of the pooled chicken.
    std::string chickenSource = "Enemy_Chicken";
    bool canChicken = true;
    Handle<Enemy_SpiderWeb> enemy_SpiderWeb;

    void ToChicken(float time) override { Apply(time, chickenSource, canChicken); }
    bool IsChicken() const { return IsOn(); }

    void Awake() override;

    static void Reflect(Fields<Enemy_Chicken>& f) {
        f.Field("chickenSource", &Enemy_Chicken::chickenSource).Field("canChicken", &Enemy_Chicken::canChicken);
    }

protected:
    bool OtherOn() const override;
};

} // namespace lw
