#pragma once
// What the five pet skills share: the pet's skeleton, its stats, the skill's
// own animation and the events it raises.
//
// Contract
// - A skill reacts (OnSkillEvent) to every event raised while the track
//   entry's animation is its own skill animation (skillState()), whatever
//   the event's name; it subscribes when it starts.
// - PlaySkill(track) forces the skill animation once at speed 1 and gives
//   its entry (null without a skeleton or an animation name).
// - LogSkill records "pet_skill" (pet, skill) in the event log.
// - Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"

#include <string>
#include <string_view>

namespace lw {

class CharacterAnimate;
class Pet_Data;
class TrackEntry;

class Pet_Skill : public Component {
public:
    Handle<CharacterAnimate> animate;
    Handle<Pet_Data> pet_Data;

    virtual const std::string& skillState() const = 0;
    // The skill animation is the current animation of `track`.
    bool IsPlaying(int track) const;
    TrackEntry* PlaySkill(int track);
    // The pet's working damage (0 without stats).
    float petDamage() const;

    void Awake() override;
    void Start() override;

protected:
    virtual void OnSkillEvent() = 0;
    // A spawn's fresh start of the skill's routine: the running one ends, the
    // new one starts while the pet is active.
    void Restart(Routine routine);
    void LogSkill(std::string_view skill) const;
};

} // namespace lw
