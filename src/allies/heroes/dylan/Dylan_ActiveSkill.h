#pragma once
// Dylan's active skill, a walk-in strike: dropped on a point, Dylan walks
// there at his normal speed (a move order: it drops his target and moves
// his stand point); on arrival the use counts (one charge) and `stateSkill`
// plays once on track 2. At its event `eventSkill` every acceptable target
// within 1.5 of the finder's posAttack is first stunned for
// timeStunMainSkill (when it can be stunned) and then takes a hit of
// damageMainSkill (no crit, buff, burn); the camera shakes for 0.5 s.
//
// Contract
// - range 1.5. CanAction: alive and the motor's speed factor above 0.
// - Action raises actionStart, then does nothing more when CanAction is
//   false. A walk that does not arrive, and a use the base step refuses,
//   spend nothing and play nothing.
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
class Dylan_ActiveSkill_FindTarget;

class Dylan_ActiveSkill : public Hero_ActiveSkill {
public:
    static constexpr float kRange = 1.5f;
    static constexpr float kShakeTime = 0.5f;

    std::string stateSkill;
    std::string eventSkill;
    Handle<Hero_Data> hero_Data;
    Handle<Ally_Motor> ally_Motor;
    Handle<Dylan_ActiveSkill_FindTarget> findTarget;

    bool action() const override;
    float range() const override { return kRange; }
    void Action(Vector3 position, UsedCallback callBack) override;
    bool CanAction() const override;
    Damager damager() const;
    float timeStun() const;
    void ForceSkill(Vector3 position);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Dylan_ActiveSkill>& f) {
        f.Field("stateSkill", &Dylan_ActiveSkill::stateSkill).Field("eventSkill", &Dylan_ActiveSkill::eventSkill);
    }

private:
    void Arrive(bool ok);
    void OnEvent(std::string_view animation, std::string_view event);

    Vector3 m_point{};
    UsedCallback m_callBack;
    std::vector<GameObject*> m_targets;
};

} // namespace lw
