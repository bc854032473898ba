/*
 * Runs the stance as one routine that raises a flag, plays the animations and lowers the flag
 * after the wait. Strong restarts it and Stop cancels it.
 */
#include "allies/soldiers/Soldier_StrongAction.h"

#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Soldier_StrongAction::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Soldier_StrongAction::Strong() {
    // An earlier routine is cancelled first; left running, it would lower the flag before the new
    // stance had lasted its kTime.
    if (m_routine)
        StopCoroutine(m_routine);
    m_routine = StartCoroutine(IEStrong());
}

void Soldier_StrongAction::Stop() {
    if (m_routine) {
        StopCoroutine(m_routine);
        m_routine = {};
    }
    m_strong = false;
    if (BaseAnimate* a = animate.Get())
        a->ClearTrack(1);
}

Routine Soldier_StrongAction::IEStrong() {
    m_strong = true;
    if (BaseAnimate* a = animate.Get()) {
        TrackEntry* e = stateStrongAction.empty() ? nullptr : a->ForceAnimation(stateStrongAction, 1, 1);
        if (!stateStrong.empty())
            a->AddAnimation(stateStrong, 1, true, e ? e->animationDuration() : 0);
    }
    co_await WaitForSeconds{kTime};
    m_strong = false;
    m_routine = {};
}

} // namespace lw
