/*
 * Carries one shot from launch to hit or miss. Fire stores two handles, the victim that takes the
 * damage and the aim object that the arc is flown to, and hands the mover its callbacks. OnNext
 * turns the arrow during the flight, and OnArrived settles the result and switches the arrow off,
 * at once or after lying broken.
 */
#include "towers/projectiles/Arrow.h"

#include "battle/core/Body.h"
#include "battle/core/IDamageable.h"
#include "battle/core/IHealthy.h"
#include "battle/core/IStun.h"
#include "battle/state/IBattleServices.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void Arrow::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
    // A missed arrow lies broken for a while; its switch-off is made with it.
    Extensions::PrepareSetOff(gameObject());
}

void Arrow::Broken(bool value) {
    if (GameObject* broken = brokenObj.Get())
        broken->SetActive(value);
    if (GameObject* normal = normalObj.Get())
        normal->SetActive(!value);
}

void Arrow::Fire(GameObject* newTarget) {
    ParabolMove* move = parabolMove.Get();
    if (!newTarget || newTarget->IsDestroyed() || !LW_CHECK(move != nullptr)) {
        // Clears the last shot's handles, so target() does not report an old victim.
        m_target.Reset();
        m_aim.Reset();
        gameObject()->SetActive(false);
        return;
    }
    // A pooled arrow may come back still showing the broken look of its last miss.
    Broken(false);
    GameObject* aim = ProjectileAim::AimOf(newTarget);
    m_target = ObjectHandle(newTarget);
    m_aim = ObjectHandle(aim);
    auto next = [this](Vector3 point) { OnNext(point); };
    auto arrived = [this] { OnArrived(); };
    if (followTarget)
        move->SetTarget(aim, next, arrived);
    else
        move->SetDestination(aim->transform().position(), next, arrived);
    BattleServices().PlaySound("arrow");
}

void Arrow::OnNext(Vector3 point) {
    Extensions::LookAt(gameObject(), {1, 0}, point);
}

void Arrow::OnArrived() {
    GameObject* victim = m_target.Get();
    GameObject* aim = m_aim.Get();
    // Cleared before any damage is dealt, so target() is already null while the victim reacts.
    m_target.Reset();
    m_aim.Reset();
    bool missed = false;
    // An arrow that follows its target skips this test. For a box 0.8 wide the limit is 0.4:
    // landing 0.5 away misses, while exactly 0.4 still hits.
    if (!followTarget && victim && aim)
        missed = Vector3::Distance(aim->transform().position(), transform().position()) >
                 ProjectileAim::HalfBoxWidth(victim);
    IHealthy* healthy = victim && !missed ? victim->GetComponent<IHealthy>() : nullptr;
    // A victim without an IHealthy ends here too, just like a missed, vanished or dead one.
    if (!healthy || !healthy->IsLife()) {
        Broken(true);
        Extensions::SetOff(gameObject(), kBrokenTime);
        return;
    }
    if (IDamageable* damageable = victim->GetComponent<IDamageable>())
        damageable->TakeDamage(m_taker ? m_taker.Get() : this, damager);
    if (stunData.enabled)
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(stunData.time);
    if (onDamaged) {
        // Moved out before the call, so a new onDamaged set from inside the callback is not wiped
        // afterwards.
        Damager::Callback callback = onDamaged;
        onDamaged = {};
        callback(victim);
    }
    // Falls back to the victim when its aim object is gone.
    if (!effectSource.empty())
        if (GameObject* on = aim ? aim : victim)
            ProjectileSources::Spawn(effectSource, on, {0, 0, -0.1f});
    gameObject()->SetActive(false);
}

} // namespace lw
