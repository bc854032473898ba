#pragma once
// The Gorilla form's change back into Wukong.
//
// Contract
// - Action(time): `stateAppear` plays once on track 1; after `time` seconds,
//   and then as soon as the form stops moving, a living Gorilla turns back:
//   `stateDevolution` plays on track 1, its hp goes to 0 without a
//   knock-down, and after that clip's length the slot swaps in the form it
//   came from (`wukongSource` unless Action named another) where it stands (HeroUI::ReplaceHero), which takes this
//   form's stand point and attack target. A form knocked down meanwhile
//   does not turn back (its death and revival follow); a form switched off
//   ends the change.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <string_view>

namespace lw {

class Ally_Attack;
class Ally_Motor;
class BaseAnimate;
class Base_Healthy;
class Hero_Data;

class Gorilla_Devolution final : public Component {
public:
    std::string wukongSource;
    std::string stateAppear;
    std::string stateDevolution;
    Handle<Hero_Data> hero_Data;
    Handle<Base_Healthy> base_Healthy;
    Handle<Ally_Motor> ally_Motor;
    Handle<Ally_Attack> ally_Attack;
    Handle<BaseAnimate> animate;

    void Action(float time);
    // As Action(time), turning back into `returnTo` (the template of the
    // form that changed, so a skin comes back as itself).
    void Action(float time, std::string_view returnTo);
    // True from Action until the swap back or the end of the change.
    bool changing() const { return IsRunning(m_change); }

    void Awake() override;

    static void Reflect(Fields<Gorilla_Devolution>& f) {
        f.Field("wukongSource", &Gorilla_Devolution::wukongSource)
            .Field("stateAppear", &Gorilla_Devolution::stateAppear)
            .Field("stateDevolution", &Gorilla_Devolution::stateDevolution);
    }

private:
    Routine IEDevolution(float time);
    bool Alive() const;

    RoutineHandle m_change;
    std::string m_returnTo;
};

} // namespace lw
