#pragma once
// The base of the kits' active skills: what the hero HUD calls (IHeroSkill),
// the skill's running time, the tutorial's fixed area and the readiness
// raised every frame.
//
// Contract
// - Kits override Action; at the moment their use counts they call
//   ActionBase(position, callBack) and go on only when it returns true.
// - ActionBase: with fixPositionData set, a point not strictly within
//   range() of the fixed point (both with z = y) is refused: false, nothing
//   called, the fixed point kept. Otherwise callBack(timeAction()) when
//   given (the HUD spends one charge), the fixed point is cleared, true.
// - CanAction (base): the hero is alive. action(): the kit's skill
//   animation plays (the hero neither attacks nor moves, ignores hits and
//   cannot be stunned, frozen or paused meanwhile).
// - timeAction: the current stats' timeMainSkill.
// - Every frame onChanged is raised with CanAction().

#include "battle/core/IHeroSkill.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

#include <functional>
#include <string>
#include <utility>

namespace lw {

class Base_Healthy;
class Base_Data;
class BaseAnimate;

class Hero_ActiveSkill : public Component, public IHeroSkill {
public:
    std::pair<bool, Vector3> fixPositionData{false, Vector3{}};
    std::function<void()> actionStart;
    Signal<bool> onChanged;
    Handle<Base_Healthy> base_Healthy;
    Handle<Base_Data> base_Data;
    Handle<BaseAnimate> animate;

    void Action(Vector3 position, UsedCallback callBack) override = 0;
    bool CanAction() const override;
    float range() const override = 0;
    Signal<bool>& changed() override { return onChanged; }

    virtual float timeAction() const;
    float timeSkill() const { return timeAction(); }
    virtual bool action() const = 0;
    bool ActionBase(Vector3 position, const UsedCallback& callBack);

    void Awake() override;
    void Update() override;

protected:
    bool Alive() const;
    // The steps of a kit's cast that uses its skill where it is told: raises
    // actionStart, flattens the position (z = y) into `point`, and is true
    // when the hero can act and the base step accepted the use (ActionBase).
    bool AcceptUse(Vector3 position, const UsedCallback& callBack, Vector3& point);
    // True while `state` plays on the skill track (track 2).
    bool PlaysSkill(const std::string& state) const;
};

} // namespace lw
