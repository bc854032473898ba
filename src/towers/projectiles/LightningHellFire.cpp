/*
 * Links a beam to a tower point and calls HellFire on it, at the clip's attack event or at once
 * when Begin returns false. m_linking lasts until the clip completes, m_armed only until the
 * effect is given.
 */
#include "towers/projectiles/LightningHellFire.h"

#include "battle/core/IHellFire.h"
#include "platform/GameObject.h"

namespace lw {

void LightningHellFire::Fire(GameObject* root, GameObject* point) {
    towerPoint = ObjectHandle(point);
    m_armed = true;
    m_linking = true;
    if (!Begin(root, point)) {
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
    // Cleared before the call, so a repeated attack event in one clip has no second effect.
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
