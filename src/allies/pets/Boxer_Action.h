#pragma once
// The boxer's skill: every 25 to 30 s it cheers its master on, doubling the
// master's hit damage for a while.
//
// Contract
// - Init (every spawn, while active) starts a routine that repeats: wait a
//   time drawn uniformly from timeActionMin to timeActionMax (game time,
//   game random source), then Action(): `stateAction` once on track 2.
// - At each event of that animation, when the master carries the damage
//   buff (Hero_BuffDamage), it is buffed for timeBuff() = timeBuffDamage of
//   the boxer's stats ("pet_skill" boxer, "buff"). The boxer's attacks never
//   buff.

#include "allies/pets/Pet_Skill.h"
#include "battle/core/IObjectInit.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Boxer_Action : public Pet_Skill, public IObjectInit {
public:
    static constexpr float timeActionMin = 25;
    static constexpr float timeActionMax = 30;

    std::string stateAction;

    const std::string& skillState() const override { return stateAction; }
    float timeBuff() const;
    void Action();
    void Init() override;

    static void Reflect(Fields<Boxer_Action>& f) { f.Field("stateAction", &Boxer_Action::stateAction); }

protected:
    void OnSkillEvent() override;

private:
    Routine IEAction();
};

} // namespace lw
