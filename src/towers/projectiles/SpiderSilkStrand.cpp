/*
 * Homes on one target, hits it and then lets the derived strand add its effect. Fire fills
 * m_target and the arrival empties it.
 */
#include "towers/projectiles/SpiderSilkStrand.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void SpiderSilkStrand::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void SpiderSilkStrand::Fire(GameObject* target) {
    ShotHit::HomeFacing(*this, targetMove.Get(), target, m_target, [this] { OnArrived(); });
}

void SpiderSilkStrand::OnArrived() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    Component* credited = m_taker ? m_taker.Get() : this;
    // A target gone in flight gets neither the hit nor Land, but the strand still switches off.
    if (target) {
        ShotHit::Damage(target, credited, damager);
        Land(target);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
