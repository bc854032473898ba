/*
 * Connects a skill's animation to its hooks: Awake takes the animator, Start subscribes to its
 * events and completions, and a later PlaySkill starts the clip whose callbacks reach OnSkillEvent
 * and OnSkillEnd.
 */
#include "scripts/IVermanSkill.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void VermanMap5_Skill::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void VermanMap5_Skill::Start() {
    BaseAnimate* a = animate.Get();
    if (!a)
        return;
    Handle<VermanMap5_Skill> self(this);
    // The callback holds a handle and resolves it when it runs, so it does nothing once the skill
    // is gone.
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent&) {
        VermanMap5_Skill* s = self.Get();
        // Two skills can share one animator and track 1, so the clip's name decides whose hook
        // runs.
        if (s && entry.trackIndex() == kTrack && entry.animationName() == s->skillState())
            s->OnSkillEvent();
    });
    a->AddComplete([self](TrackEntry& entry) {
        VermanMap5_Skill* s = self.Get();
        if (s && entry.trackIndex() == kTrack && entry.animationName() == s->skillState())
            s->OnSkillEnd();
    });
}

Vector3 VermanMap5_Skill::posCheck() const {
    return transform().position();
}

void VermanMap5_Skill::PlaySkill() {
    if (BaseAnimate* a = animate.Get())
        a->ForceAnimation(skillState(), kTrack, 1);
}

} // namespace lw
