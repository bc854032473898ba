#pragma once
// The roots' life: at every spawn `stateApear` plays once on track 2 and,
// timeLife (20) s later, roots still alive are knocked down whatever hp they
// have left, so they die as any ally dies (their Ally_Destroy). Roots that
// fell earlier are not knocked down again; a despawn ends the count.
// The routine belongs to this component.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class Base_Healthy;

class Roots_Life : public Component, public IObjectInit {
public:
    std::string stateApear;
    float timeLife = 20;
    Handle<Base_Healthy> base_Healthy;
    Handle<BaseAnimate> animate;

    void Init() override;
    void Awake() override;

    static void Reflect(Fields<Roots_Life>& f) {
        f.Field("stateApear", &Roots_Life::stateApear).Field("timeLife", &Roots_Life::timeLife);
    }

private:
    Routine IELife();
};

} // namespace lw
