#pragma once
// The branch-1 wizard's ghost: a beam (StatusBeam) that hypnotises its
// target for timeAction s (IHypnosis) the moment it is fired.

#include "towers/projectiles/StatusBeam.h"

namespace lw {

class WizardGhost final : public StatusBeam {
public:
    static void Reflect(Fields<WizardGhost>& f) { ReflectBase(f); }

protected:
    void Apply(GameObject* target) override;
};

} // namespace lw
