/*
 * Hands track 0 to the appear clip by disabling the animator component, then enables it again from
 * the clip's completion callback.
 */
#include "enemies/Moss_Apear.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Moss_Apear::Awake() {
    animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Moss_Apear::Start() {
    if (BaseAnimate* a = animate.Get()) {
        Handle<Moss_Apear> self(this);
        a->AddComplete([self](TrackEntry& entry) {
            Moss_Apear* m = self.Get();
            // Other clips and tracks complete through the same callback, so only the awaited one
            // may end the appearance.
            if (!m || !m->m_appearing || entry.trackIndex() != 0 || entry.animationName() != m->stateApear)
                return;
            m->m_appearing = false;
            if (BaseAnimate* b = m->animate.Get())
                b->SetEnabled(true);
        });
    }
}

void Moss_Apear::Init() {
    BaseAnimate* a = animate.Get();
    if (!a || stateApear.empty())
        return;
    a->SetEnabled(false);
    m_appearing = a->ForceAnimation(stateApear, 0, 1) != nullptr;
    // A clip that did not start will never complete, so switching is restored at once.
    if (!m_appearing)
        a->SetEnabled(true);
}

} // namespace lw
