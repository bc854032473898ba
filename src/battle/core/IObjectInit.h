#pragma once
// The spawn step of a unit's component: ObjectInit::Init calls it on every
// component of the unit that implements it, at each new life of the unit.

namespace lw {

class IObjectInit {
public:
    virtual ~IObjectInit() = default;
    // Resets this component for a new life of its unit: everything it relies
    // on is set here, since a pooled unit keeps its values from the last life.
    virtual void Init() = 0;
};

} // namespace lw
