#pragma once
// The wizard tower's status beams (WizardChicken, WizardGhost): a beam (its
// Line) from a root to a target whose effect lands at once.
//
// Fire(root, target): the effect on the target (for timeAction seconds, when
// the target has the effect's interface), then the beam from the root's
// position to the target's Body centre (the target itself without one),
// following both. The beam's template ends it (a ShotEffect on the same
// object). No target: the beam switches itself off.
// Arming: the user sets timeAction for each beam.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "towers/projectiles/ProjectileBeam.h"

namespace lw {

class WizardBeam : public Component {
public:
    float timeAction = 0;
    Handle<Line> line;

    void Fire(GameObject* root, GameObject* target);

    BeamEnds& beamEnds() { return m_ends; }

    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("timeAction", &T::timeAction).Field("line", &T::line);
    }

protected:
    virtual void Apply(GameObject* target) = 0;

private:
    BeamEnds m_ends;
};

// Turns its target into a chicken (IChicken).
class WizardChicken final : public WizardBeam {
public:
    static void Reflect(Fields<WizardChicken>& f) { ReflectBase(f); }

protected:
    void Apply(GameObject* target) override;
};

// Hypnotises its target (IHypnosis).
class WizardGhost final : public WizardBeam {
public:
    static void Reflect(Fields<WizardGhost>& f) { ReflectBase(f); }

protected:
    void Apply(GameObject* target) override;
};

} // namespace lw
