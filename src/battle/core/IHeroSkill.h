#pragma once
// A hero's active skill as the hero HUD drives it: the skill button asks
// whether it may be used, how far it reaches, and uses it at a point. The
// hero's active skill component (in the allies) implements it.
//
// Contract
// - range() is 0 for a skill used by a tap (Action gets the zero vector);
//   any other skill is aimed by dropping a marker of that radius.
// - Action(position, callBack) uses the skill. A use that counts calls
//   callBack(timeAction) once, at the moment it counts (for a walk-in skill,
//   on arrival): the HUD spends one charge then. A use that a rule refuses
//   (a dead or held hero, a point outside the fixed area, a walk that did
//   not arrive) never calls it, so it spends nothing.
// - changed() is raised every frame with CanAction(); the HUD greys the
//   button while it is false.
// - Frame loop only.

#include "platform/Math.h"
#include "platform/Signal.h"

#include <functional>

namespace lw {

class IHeroSkill {
public:
    using UsedCallback = std::function<void(float timeAction)>;

    virtual ~IHeroSkill() = default;
    virtual void Action(Vector3 position, UsedCallback callBack) = 0;
    virtual bool CanAction() const = 0;
    virtual float range() const = 0;
    virtual Signal<bool>& changed() = 0;
};

} // namespace lw
