/*
 * Registers itself as the scene's bush and switches between two looping clips on the same track,
 * so starting one replaces the other; without an animation both calls do nothing.
 */
#include "scripts/Bush.h"

#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "shell/BaseAnimate.h"

namespace lw {

Bush* Bush::Instance() {
    return SceneInstance<Bush>::Get();
}

void Bush::Awake() {
    SceneInstance<Bush>::Set(this);
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Bush::OnDestroy() {
    SceneInstance<Bush>::Clear(this);
}

void Bush::Shake() {
    if (BaseAnimate* a = m_animate.Get())
        a->SetAnimation(stateShake, 1, true);
}

void Bush::Idle() {
    if (BaseAnimate* a = m_animate.Get())
        a->SetAnimation(stateIdle, 1, true);
}

} // namespace lw
