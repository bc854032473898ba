#pragma once
// The despawn step of a unit's component: ObjectInit::DestroyObject calls it
// on every component of the unit that implements it, while the unit is
// still active.

namespace lw {

class IObjectDestroy {
public:
    virtual ~IObjectDestroy() = default;
    // Lets go of what this component holds (targets, subscriptions, running
    // effects) because its unit leaves play.
    virtual void OnDestroyObject() = 0;
};

} // namespace lw
