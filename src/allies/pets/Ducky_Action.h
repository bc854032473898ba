#pragma once
// The ducky's skill: instead of an attack it sometimes rolls a snowball down
// the road at its target.
//
// Contract
// - Action(target) (the ducky's attack, on a successful roll): stores the
//   target and plays `stateAction` once on track 2.
// - At each event of that animation, with the stored target still there, a
//   pooled snowball of `weaponSource` (an ISnowBall) is set on it with the
//   attack's opponent layers (LayerOpponent, which follows hypnosis),
//   timeLife() = timeBallIntrinsic and a new record of the pet's damage
//   ("pet_skill" ducky, "snowball").

#include "allies/pets/Pet_Skill.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Attack;

class Ducky_Action : public Pet_Skill {
public:
    std::string stateAction;
    std::string weaponSource;
    Handle<Ally_Attack> attack;
    ObjectHandle target;

    const std::string& skillState() const override { return stateAction; }
    float timeLife() const;
    void Action(GameObject* target);

    void Awake() override;

    static void Reflect(Fields<Ducky_Action>& f) {
        f.Field("stateAction", &Ducky_Action::stateAction).Field("weaponSource", &Ducky_Action::weaponSource);
    }

protected:
    void OnSkillEvent() override;
};

} // namespace lw
