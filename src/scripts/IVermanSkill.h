#pragma once
// One skill of the Verman of map 5, used by his sequence in turns, and the
// base both his skills share: a finder around him (reach 7 from his own
// position, every movement kind, no margin) with the animation that plays
// the skill on track 1, its events going to OnSkillEvent and its end to
// OnSkillEnd.

#include "battle/core/Base_FindTarget.h"
#include "platform/Handle.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;

class IVermanSkill {
public:
    virtual ~IVermanSkill() = default;
    // Looks for its target and, with one, starts the skill's animation;
    // whether it found one.
    virtual bool Action() = 0;
};

class VermanMap5_Skill : public Base_FindTarget, public IVermanSkill {
public:
    static constexpr float kRange = 7;
    static constexpr int kTrack = 1;

    Handle<BaseAnimate> animate;

    float range() const override { return kRange; }
    Vector3 posCheck() const override;
    const std::vector<MovementType>* typeTargets() const override { return nullptr; }
    float rangeExtent() const override { return 0; }

    void Awake() override;
    void Start() override;

protected:
    virtual const std::string& skillState() const = 0;
    virtual void OnSkillEvent() = 0;
    virtual void OnSkillEnd() {}
    void PlaySkill();
};

} // namespace lw
