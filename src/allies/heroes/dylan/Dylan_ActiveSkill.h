#pragma once
// Dylan's active skill, a walk-in strike (Hero_WalkInSkill) at his normal
// speed. Its strike: every acceptable target within 1.5 of the finder's
// posAttack is first stunned for timeStunMainSkill (when it can be stunned)
// and then takes a hit of damageMainSkill (no crit, buff, burn); the camera
// shakes for 0.5 s. range 1.5.

#include "allies/heroes/Hero_WalkInSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Dylan_ActiveSkill_FindTarget;

class Dylan_ActiveSkill : public Hero_WalkInSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kShakeTime = 0.5f;

    Handle<Dylan_ActiveSkill_FindTarget> findTarget;

    float range() const override { return kRange; }
    Damager damager() const;
    float timeStun() const;

    void Awake() override;

    static void Reflect(Fields<Dylan_ActiveSkill>& f) { ReflectBase(f); }

protected:
    float walkMultiply() const override { return 1; }
    void Strike() override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
