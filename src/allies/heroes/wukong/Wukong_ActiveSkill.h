#pragma once
// Wukong's active skill, cast by a tap: he turns into the Gorilla form for
// timeEvolutionMainSkill seconds.
//
// Contract
// - range 0; timeAction = timeEvolutionMainSkill; action(): `stateSkill`
//   plays on track 2. CanAction: alive.
// - Action raises actionStart; when the hero cannot act or the base step
//   refuses the use, nothing more happens. Otherwise the use counts (one
//   charge) and ForceSkill: the body turns to the point (the zero point for
//   a tap) and `stateSkill` plays once on track 2 at speed 1.
// - Evolution, once per cast, at the first event of `stateSkill`, or at its
//   completion when it raised none (so a cast never leaves the hero gone):
//   this form's hp goes to 0 without a knock-down, the slot swaps in
//   `gorillaSource` where Wukong stands (HeroUI::ReplaceHero), the Gorilla
//   form's Gorilla_Devolution starts with timeEvolutionMainSkill, and the
//   new form takes this one's stand point and attack target. Without a slot
//   nothing happens.

#include "allies/heroes/Hero_ActiveSkill.h"
#include "platform/Handle.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Ally_Attack;
class Ally_Motor;
class Body;
class Hero_Data;

class Wukong_ActiveSkill : public Hero_ActiveSkill {
public:
    std::string stateSkill;
    std::string gorillaSource;
    Handle<Ally_Motor> ally_Motor;
    Handle<Ally_Attack> ally_Attack;
    Handle<Hero_Data> hero_Data;
    Handle<Body> body;

    float range() const override { return 0; }
    float timeAction() const override;
    bool action() const override;
    void Action(Vector3 position, UsedCallback callBack) override;
    void ForceSkill(Vector3 position);
    void Evolution();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Wukong_ActiveSkill>& f) {
        f.Field("stateSkill", &Wukong_ActiveSkill::stateSkill)
            .Field("gorillaSource", &Wukong_ActiveSkill::gorillaSource);
    }

private:
    void OnEvent(std::string_view animation);
    void OnComplete(std::string_view animation);

    bool m_casting = false;
};

} // namespace lw
