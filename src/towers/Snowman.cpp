#include "towers/Snowman.h"

#include "battle/core/Base_Healthy.h"
#include "battle/core/ObjectInit.h"
#include "platform/GameObject.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Snowman::Awake() {
    if (!animate)
        animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
    if (!objectInit)
        objectInit = Handle<ObjectInit>(gameObject()->GetComponent<ObjectInit>());
    if (!base_Healthy)
        base_Healthy = Handle<Base_Healthy>(gameObject()->GetComponent<Base_Healthy>());
}

void Snowman::Start() {
    if (Base_Healthy* health = base_Healthy.Get(); health && !m_subscribed) {
        health->onKnockedDown.Add<&Snowman::OnKnockDown>(this);
        m_subscribed = true;
    }
}

void Snowman::SetTarget(GameObject*, Vector3 spot) {
    transform().SetPosition(spot);
    if (ObjectInit* init = objectInit.Get())
        init->Init();
    if (BaseAnimate* a = animate.Get()) {
        a->SetAnimation(stateApear, 1, false);
        a->AddAnimation(stateIdle, 1, true, 0);
    }
}

void Snowman::OnKnockDown() {
    StopAllCoroutines();
}

} // namespace lw
