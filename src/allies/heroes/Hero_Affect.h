#pragma once
// A hero's status effects: no stun, freeze or pause while its skill
// animation plays (the immunity effect shows instead), else the template's
// switches.

#include "battle/core/Base_Affect.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

namespace lw {

class Hero_ActiveSkill;

class Hero_Affect : public Base_Affect {
public:
    Handle<Hero_ActiveSkill> hero_ActiveSkill;

    bool CanStun() const override { return !InSkill() && canStun; }
    bool CanFreeze() const override { return !InSkill() && canFreeze; }
    bool CanPause() const override { return !InSkill() && canPause; }
    void Awake() override;

    static void Reflect(Fields<Hero_Affect>& f) { ReflectBase(f); }

private:
    bool InSkill() const;
};

} // namespace lw
