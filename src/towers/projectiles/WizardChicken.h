#pragma once
// The last branch-1 wizard's chicken spell: a beam (StatusBeam) that turns
// its target into a chicken for timeAction s (IChicken) the moment it is
// fired.

#include "towers/projectiles/StatusBeam.h"

namespace lw {

class WizardChicken final : public StatusBeam {
public:
    static void Reflect(Fields<WizardChicken>& f) { ReflectBase(f); }

protected:
    void Apply(GameObject* target) override;
};

} // namespace lw
