#pragma once
// The effect shown on a deactivated tower point; Off hides it when the
// deactivation ends (kinds with an exit animation play it first).

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class TowerDeactive : public Component {
public:
    virtual void Off();

    static void Reflect(Fields<TowerDeactive>&) {}
};

} // namespace lw
