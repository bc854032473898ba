#pragma once
// The shared part of the wizard's status beams (the ghost's hypnosis, the
// chicken spell): a beam (its Line) from a root to a target, and a status
// given to the target at once.
//
// Fire(root, target): nothing but switching off for a missing root or
// target; else Apply(target) at once, then the beam runs from the root's
// position to the target's Body centre (the target without one), following
// both (their last places once gone). How long it shows is its template's
// (a ShotEffect switches it off).
// Arming: timeAction, set by the caster for each shot.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "shell/Line.h"

namespace lw {

class StatusBeam : public Component {
public:
    float timeAction = 0;
    Handle<Line> line;

    void Fire(GameObject* root, GameObject* target);

    void Awake() override;

    template <class T> static void ReflectBase(Fields<T>& f) { f.Field("line", &T::line); }

protected:
    virtual void Apply(GameObject* target) = 0;

private:
    ObjectHandle m_root;
    ObjectHandle m_aim;
    Vector3 m_from{};
    Vector3 m_to{};
};

} // namespace lw
