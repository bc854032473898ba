#pragma once
// Andor's active skill, a walk-in charge (Hero_WalkInSkill): dropped on a
// point, Andor walks there at twice his speed (a move order: it drops his
// target and moves his stand point); on arrival the use counts (one charge)
// and `stateSkill` plays once on track 2. At its event `eventSkill` every
// acceptable target within 1.5 of Andor takes a hit of damageMainSkill (no
// crit, buff, burn or stun), and the camera shakes for 0.5 s.
//
// Contract
// - range 1.5. CanAction: alive and the motor's speed factor above 0 (a
//   stunned, frozen, roped or shocked Andor cannot charge).
// - Action raises actionStart, then does nothing more when CanAction is
//   false. A walk that does not arrive (no path, death on the way, a later
//   order) and a point the fixed-area rule refuses spend nothing and play
//   nothing.
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_WalkInSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Andor_ActiveSkill_FindTarget;

class Andor_ActiveSkill : public Hero_WalkInSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kWalkMultiply = 2;
    static constexpr float kShakeTime = 0.5f;

    Handle<Andor_ActiveSkill_FindTarget> findTarget;

    float range() const override { return kRange; }
    Damager damager() const;

    void Awake() override;

    static void Reflect(Fields<Andor_ActiveSkill>& f) { ReflectBase(f); }

protected:
    float walkMultiply() const override { return kWalkMultiply; }
    void Strike() override;

private:
    std::vector<GameObject*> m_targets;
};

} // namespace lw
