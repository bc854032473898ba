#pragma once
// The shaker's skill: instead of an attack it sometimes drops a ring of
// circling oars on its target's place.
//
// Contract
// - Action(position) (the shaker's attack, on a successful roll, with the
//   target's position): stores it and plays `stateAction` once on track 2.
// - At each event of that animation a pooled ring of `weaponSource` (a
//   ShakerCircle) is placed at the stored position with a new record of
//   the pet's damage and the attack's TypeTargets, and runs for timeAction()
//   = timeActionIntrinsic s ("pet_skill" shaker, "ring").

#include "allies/pets/Pet_Skill.h"
#include "platform/Math.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Attack;

class Shaker_Action : public Pet_Skill {
public:
    std::string stateAction;
    std::string weaponSource;
    Handle<Ally_Attack> attack;
    Vector3 position{};

    const std::string& skillState() const override { return stateAction; }
    float timeAction() const;
    void Action(Vector3 position);

    void Awake() override;

    static void Reflect(Fields<Shaker_Action>& f) {
        f.Field("stateAction", &Shaker_Action::stateAction).Field("weaponSource", &Shaker_Action::weaponSource);
    }

protected:
    void OnSkillEvent() override;
};

} // namespace lw
