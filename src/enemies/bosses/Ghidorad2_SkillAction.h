#pragma once
// The base of Ghidorad2's skills: one skill runs at a time, chosen by the
// dragon's fighting loops.
//
// Contract
// - Awake finds the skeleton (animate) among the object's children.
// - Start subscribes OnEvent to the skeleton's events once, through a
//   handle, so a late event never reaches a dead skill.
// - CanAttack: whether the skill has something to do now.
// - Action starts IEAction as a routine of the skill and returns its handle;
//   the caller waits on IsRunning(handle) for the skill's end.
// - Force(state) forces the clip on track 2 (time scale 1) and returns its
//   length (0 without the clip); Playing(state) is true while track 2 plays
//   it. Each skill reacts to events only while its own clip plays.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

#include <string>

namespace lw {

class BaseAnimate;
class TrackEntry;
struct SkeletonEvent;

class Ghidorad2_SkillAction : public Component {
public:
    static constexpr int kTrack = 2;

    Handle<BaseAnimate> animate;

    virtual bool CanAttack() = 0;
    // The skill's name in "boss_action".
    virtual const char* skillName() const = 0;
    RoutineHandle Action();

    void Awake() override;
    void Start() override;

protected:
    virtual Routine IEAction() = 0;
    virtual void OnEvent(TrackEntry& entry, const SkeletonEvent& event) = 0;
    float Force(const std::string& state);
    bool Playing(const TrackEntry& entry, const std::string& state) const;

private:
    bool m_subscribed = false;
};

} // namespace lw
