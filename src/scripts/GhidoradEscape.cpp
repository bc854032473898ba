/*
 * Plays idle from Start and, on Escape(), a single clip whose completion switches the object off.
 * Start installs the completion handler that does this.
 */
#include "scripts/GhidoradEscape.h"

#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"

namespace lw {

GhidoradEscape* GhidoradEscape::Instance() {
    return SceneInstance<GhidoradEscape>::Get();
}

void GhidoradEscape::Awake() {
    SceneInstance<GhidoradEscape>::Set(this);
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void GhidoradEscape::OnDestroy() {
    SceneInstance<GhidoradEscape>::Clear(this);
}

void GhidoradEscape::Start() {
    BaseAnimate* a = m_animate.Get();
    if (!a)
        return;
    a->SetAnimation(stateIdle, 0, true);
    // A repeated Start replays idle but must not add a second handler.
    if (m_subscribed)
        return;
    m_subscribed = true;
    // The handler holds a handle, not `this`, so it does nothing once the dragon is gone.
    Handle<GhidoradEscape> self(this);
    a->AddComplete([self](TrackEntry& entry) {
        GhidoradEscape* dragon = self.Get();
        // The handler is not tied to one clip, so the name keeps idle from switching the dragon
        // off.
        if (dragon && entry.animationName() == dragon->stateEscape)
            dragon->gameObject()->SetActive(false);
    });
}

void GhidoradEscape::Escape() {
    if (BaseAnimate* a = m_animate.Get())
        a->SetAnimation(stateEscape, 0, false);
    else
        gameObject()->SetActive(false);
}

} // namespace lw
