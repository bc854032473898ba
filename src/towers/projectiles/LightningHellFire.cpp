#include "towers/projectiles/LightningHellFire.h"

#include "battle/core/IHellFire.h"
#include "platform/GameObject.h"

namespace lw {

void LightningHellFire::Awake() {
    if (!line)
        line = Handle<Line>(gameObject()->GetComponent<Line>());
    if (!clipAnimator)
        clipAnimator = Handle<ClipAnimator>(gameObject()->GetComponentInChildren<ClipAnimator>(true));
}

void LightningHellFire::Start() {
    ProjectileBeam::Listen(this, clipAnimator.Get(), m_eventListener, m_completeListener);
}

void LightningHellFire::OnDestroy() {
    ProjectileBeam::Unlisten(clipAnimator.Get(), m_eventListener, m_completeListener);
}

void LightningHellFire::Fire(GameObject* root, GameObject* point) {
    towerPoint = ObjectHandle(point);
    m_ends.Set(root, point, transform().position());
    m_armed = true;
    m_linking = true;
    ProjectileBeam::Connect(line.Get(), this);
    if (!ProjectileBeam::Restart(clipAnimator.Get())) {
        SetHellFire();
        OnClipComplete();
    }
}

void LightningHellFire::OnClipEvent(std::string_view eventName) {
    if (m_linking && eventName == eventAttack)
        SetHellFire();
}

void LightningHellFire::SetHellFire() {
    if (!m_armed)
        return;
    m_armed = false;
    if (GameObject* point = towerPoint.Get())
        if (IHellFire* fire = point->GetComponent<IHellFire>())
            fire->HellFire(timeAction);
}

void LightningHellFire::OnClipComplete() {
    if (!m_linking)
        return;
    m_linking = false;
    m_armed = false;
    towerPoint.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw
