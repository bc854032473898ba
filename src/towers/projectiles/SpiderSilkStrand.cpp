#include "towers/projectiles/SpiderSilkStrand.h"

#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void SpiderSilkStrand::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
}

void SpiderSilkStrand::Fire(GameObject* target) {
    if (!ShotHit::Home(targetMove.Get(), target, [this] { OnArrived(); })) {
        m_target.Reset();
        gameObject()->SetActive(false);
        return;
    }
    m_target = ObjectHandle(target);
    Extensions::LookAt(gameObject(), {1, 0}, ProjectileAim::AimOf(target)->transform().position());
}

void SpiderSilkStrand::OnArrived() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    Component* credited = m_taker ? m_taker.Get() : this;
    if (target) {
        ShotHit::Damage(target, credited, damager);
        Land(target);
    }
    gameObject()->SetActive(false);
}

} // namespace lw
