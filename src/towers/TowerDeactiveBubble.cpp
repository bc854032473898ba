/*
 * Plays the bubble's clips and delays the hiding asked for by Off until the disappear clip
 * completes, with m_leaving carrying that wait over to OnComplete.
 */
#include "towers/TowerDeactiveBubble.h"

#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"

namespace lw {

void TowerDeactiveBubble::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void TowerDeactiveBubble::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    // The callback holds a handle and not this, so a completion that comes after the component is
    // gone does nothing.
    Handle<TowerDeactiveBubble> self(this);
    a->AddComplete([self](TrackEntry& entry) {
        if (TowerDeactiveBubble* b = self.Get())
            b->OnComplete(entry);
    });
}

void TowerDeactiveBubble::OnEnable() {
    // Drops an exit that was cut short, so a bubble switched on again does not hide on an old
    // request.
    m_leaving = false;
    BaseAnimate* a = animate.Get();
    if (!a || stateAppear.empty())
        return;
    TrackEntry* appear = a->SetAnimation(stateAppear, 0, false);
    if (!stateIdle.empty())
        a->AddAnimation(stateIdle, 0, true, appear ? appear->animationDuration() : 0);
}

void TowerDeactiveBubble::Off() {
    BaseAnimate* a = animate.Get();
    TrackEntry* entry = a && !stateDisappear.empty() ? a->SetAnimation(stateDisappear, 0, false) : nullptr;
    if (!entry || !entry->animation()) {
        TowerDeactive::Off();
        return;
    }
    m_leaving = true;
}

void TowerDeactiveBubble::OnComplete(TrackEntry& entry) {
    // Completions of the appear and idle clips arrive here too, hence the check of the name.
    if (m_leaving && entry.animationName() == stateDisappear) {
        m_leaving = false;
        TowerDeactive::Off();
    }
}

} // namespace lw
