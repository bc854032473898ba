#pragma once
// Andor's active skill, a walk-in charge: dropped on a point, Andor walks
// there at twice his speed (a move order: it drops his target and moves his
// stand point); on arrival the use counts (one charge) and `stateSkill`
// plays once on track 2. At its event `eventSkill` every acceptable target
// within 1.5 of Andor takes a hit of damageMainSkill (no crit, buff, burn
// or stun), and the camera shakes for 0.5 s.
//
// Contract
// - range 1.5. CanAction: alive and the motor's speed factor above 0 (a
//   stunned, frozen, roped or shocked Andor cannot charge).
// - Action raises actionStart, then does nothing more when CanAction is
//   false. A walk that does not arrive (no path, death on the way, a later
//   order) and a point the fixed-area rule refuses spend nothing and play
//   nothing.
// - action(): track 2 plays `stateSkill`.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "battle/core/Damager.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class Ally_Motor;
class Hero_Data;
class Andor_ActiveSkill_FindTarget;

class Andor_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kWalkMultiply = 2;
    static constexpr float kShakeTime = 0.5f;

    std::string stateSkill;
    std::string eventSkill;
    Handle<Ally_Motor> ally_Motor;
    Handle<Hero_Data> hero_Data;
    Handle<Andor_ActiveSkill_FindTarget> findTarget;

    bool action() const override;
    float range() const override { return kRange; }
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    Damager damager() const;
    void ForceSkill(Vector3 position);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Andor_ActiveSkill>& f) {
        f.Field("stateSkill", &Andor_ActiveSkill::stateSkill).Field("eventSkill", &Andor_ActiveSkill::eventSkill);
    }

private:
    void Arrive(bool ok);
    void OnEvent(std::string_view animation, std::string_view event);

    Vector3 m_point{};
    UsedCallback m_callBack;
    std::vector<GameObject*> m_targets;
};

} // namespace lw
