#include "scripts/Bush.h"

#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

namespace {
Handle<Bush> bushInstance;
} // namespace

Bush* Bush::Instance() {
    return bushInstance.Get();
}

void Bush::Awake() {
    bushInstance = Handle<Bush>(this);
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Bush::OnDestroy() {
    if (bushInstance.Get() == this)
        bushInstance = {};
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
