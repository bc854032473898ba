/*
 * Switches a row of star objects by index, at once through Setup or step by step through the
 * IEShow routine. m_reveal holds the running reveal, and both entry points stop it first, so an
 * old routine cannot overwrite the new state.
 */
#include "shell/Stars.h"

#include "platform/GameObject.h"
#include "platform/anim/Animator.h"
#include "shell/AudioManager.h"

#include <algorithm>

namespace lw {

void Stars::Setup(int star) {
    if (m_reveal)
        StopCoroutine(m_reveal);
    m_reveal = {};
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (GameObject* o = starObjs[i].Get())
            o->SetActive(int(i) < star);
}

// Counts each object's own switch, so stars under a switched-off parent still count.
int Stars::shown() const {
    int n = 0;
    for (const ObjectHandle& h : starObjs)
        if (GameObject* o = h.Get(); o && o->activeSelf())
            ++n;
    return n;
}

RoutineHandle Stars::Show(int oldStar, int star, std::function<void()> callback) {
    if (m_reveal)
        StopCoroutine(m_reveal);
    m_reveal = StartCoroutine(IEShow(oldStar, star, std::move(callback)));
    return m_reveal;
}

Routine Stars::IEShow(int oldStar, int star, std::function<void()> callback) {
    for (size_t i = 0; i < starObjs.size(); ++i)
        if (GameObject* o = starObjs[i].Get())
            o->SetActive(int(i) < oldStar);
    co_await Wait{kFirstWait, realTime};
    // A negative oldStar starts at index 0. With oldStar 1 and star 3, indexes 1 and 2 are
    // revealed.
    for (int i = std::max(0, oldStar); i < int(starObjs.size()); ++i) {
        GameObject* o = starObjs[size_t(i)].Get();
        if (!o)
            continue;
        o->SetActive(i < star);
        // Stars not won take no wait.
        if (i >= star)
            continue;
        if (Animator* anim = o->GetComponentInParent<Animator>(true))
            anim->SetTrigger("Action");
        AudioManager::PlaySoundStatic("star");
        co_await Wait{kStarWait, realTime};
    }
    co_await Wait{kLastWait, realTime};
    if (callback)
        callback();
}

} // namespace lw
