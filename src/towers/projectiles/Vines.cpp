/*
 * Plays an install, idle and remove sequence whose stages are tied by idleIndex: Install draws it
 * and Remove uses it to pick the matching clip. When that clip plays, switching off waits for
 * OnComplete, which Start hooks up.
 */
#include "towers/projectiles/Vines.h"

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/anim/TrackEntry.h"

#include <algorithm>

namespace lw {

void Vines::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Vines::Start() {
    BaseAnimate* a = animate.Get();
    if (!a || m_subscribed)
        return;
    m_subscribed = true;
    Handle<Vines> self(this);
    a->AddComplete([self](TrackEntry& entry) {
        if (Vines* v = self.Get())
            v->OnComplete(entry);
    });
}

void Vines::Install() {
    BaseAnimate* a = animate.Get();
    TrackEntry* install = a && !stateInstall.empty() ? a->SetAnimation(stateInstall, 0, false) : nullptr;
    // With three idles the draw gives 0, 1 or 2; an empty list gives 0.
    idleIndex = stateIdles.empty() ? 0 : Random::Cosmetic().Range(0, int(stateIdles.size()));
    if (a && !stateIdles.empty())
        a->AddAnimation(stateIdles[size_t(idleIndex)], 0, true, install ? install->animationDuration() : 0);
}

void Vines::Remove() {
    BaseAnimate* a = animate.Get();
    // The lists are matched by position: with three idles and two remove clips, index 2 has no
    // match and the vines go off at once.
    const bool matched = idleIndex >= 0 && size_t(idleIndex) < stateRemoves.size();
    TrackEntry* entry = a && matched ? a->SetAnimation(stateRemoves[size_t(idleIndex)], 0, false) : nullptr;
    if (!entry || !entry->animation())
        gameObject()->SetActive(false);
}

void Vines::OnComplete(TrackEntry& entry) {
    // Other clips complete here too, so the name test keeps the vines on unless the finished clip
    // is a remove clip.
    if (std::find(stateRemoves.begin(), stateRemoves.end(), entry.animationName()) != stateRemoves.end())
        gameObject()->SetActive(false);
}

} // namespace lw
