#pragma once
// The angel's skill: it gives its life to bring its fallen master back at
// once.
//
// Contract
// - Init (every spawn, while active) starts the guard routine: after the
//   end of the frame it waits until the master is down (not alive), then
//   1 s of game time. A master alive again by then (another revival) sends
//   it back to waiting. So does a fall that started no revival countdown in
//   the master's slot (a form hand-over, a hero without the ally death):
//   the angel is not spent for nothing. Otherwise, after the end of the
//   frame and while the angel itself lives: `stateSkill` plays once on
//   track 1, the angel's hp goes to 0 without a knock-down (no death
//   animation), and after the clip the angel despawns; its grave brings it
//   back after its revive time ("pet_skill" angel, "revive").
// - At each event of the skill animation, while the master is down, a
//   pooled revival ball of `ballSource` leaves `posAttack` and homes on the
//   master; on arrival it cuts the slot's countdown short (the hero comes
//   back at its next step) and switches off.
// - action(): the skill animation plays on track 1 (the angel's attack
//   waits meanwhile).

#include "allies/pets/Pet_Skill.h"
#include "battle/core/IObjectInit.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;

class Angel_Action : public Pet_Skill, public IObjectInit {
public:
    static constexpr float kWait = 1;

    std::string stateSkill;
    std::string ballSource;
    ObjectHandle posAttack;
    Handle<Base_Healthy> base_Healthy;

    const std::string& skillState() const override { return stateSkill; }
    bool action() const { return IsPlaying(1); }
    void Init() override;

    void Awake() override;

    static void Reflect(Fields<Angel_Action>& f) {
        f.Field("stateSkill", &Angel_Action::stateSkill)
            .Field("ballSource", &Angel_Action::ballSource)
            .Field("posAttack", &Angel_Action::posAttack);
    }

protected:
    void OnSkillEvent() override;

private:
    Routine IEGuard();
    bool MasterAlive() const;
    // The master's slot counts down to its revival.
    bool MasterCountingDown() const;
};

} // namespace lw
