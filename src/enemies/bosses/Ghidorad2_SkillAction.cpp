/*
 * Carries what the skills share: Action runs the derived IEAction, which plays its clip through
 * Force and waits out the length, while skeleton events go to the derived OnEvent.
 */
#include "enemies/bosses/Ghidorad2_SkillAction.h"

#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Ghidorad2_SkillAction::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Ghidorad2_SkillAction::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Ghidorad2_SkillAction> self(this);
    a->AddEvent([self](TrackEntry& entry, const SkeletonEvent& event) {
        if (Ghidorad2_SkillAction* s = self.Get())
            s->OnEvent(entry, event);
    });
}

RoutineHandle Ghidorad2_SkillAction::Action() {
    return StartCoroutine(IEAction());
}

float Ghidorad2_SkillAction::Force(const std::string& state) {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !state.empty() ? a->ForceAnimation(state, kTrack, 1) : nullptr;
    // A 0 tells the caller that nothing plays, so it skips its wait and the skill ends at once.
    return entry ? entry->animationDuration() : 0;
}

// Skills on one skeleton get each other's events, so each must check the clip.
bool Ghidorad2_SkillAction::Playing(const TrackEntry& entry, const std::string& state) const {
    return !state.empty() && entry.animationName() == state;
}

} // namespace lw
