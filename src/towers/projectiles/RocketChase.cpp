/*
 * Steers a rocket at a target, switches targets when the chase fails and bursts on arrival or
 * time-out. Fire sets up the ChaseMove callbacks: Chasing is the condition, Retarget calls Fire
 * again when it fails, and OnCollision deals the area damage. Each ending goes through
 * DestroyRocket.
 */
#include "towers/projectiles/RocketChase.h"

#include "battle/core/IHealthy.h"
#include "battle/core/IVisible.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void RocketChase::Awake() {
    if (!chaseMove)
        chaseMove = Handle<ChaseMove>(gameObject()->GetComponent<ChaseMove>());
}

Vector3 RocketChase::posCheck() const {
    const GameObject* centre = transCheck.Get();
    // Should the target vanish in flight, the area hit is centred on the rocket instead.
    return centre ? centre->transform().position() : transform().position();
}

bool RocketChase::Chasing() const {
    GameObject* target = m_target.Get();
    if (!m_visible || !target)
        return false;
    const IHealthy* healthy = target->GetComponent<IHealthy>();
    return !healthy || healthy->IsLife();
}

void RocketChase::Fire(GameObject* target) {
    ChaseMove* move = chaseMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    // An object already marked destroyed counts as no target, which sends the rocket down the
    // straight flight below.
    if (target && target->IsDestroyed())
        target = nullptr;
    transCheck = ObjectHandle(target ? target : gameObject());
    m_target = ObjectHandle(target);
    // Whatever the flight, it ends: the time-out bursts the rocket.
    move->onTimeOut = [this] { DestroyRocket(); };
    if (target) {
        m_visible = true;
        m_visibles.clear();
        target->GetComponents<IVisible>(m_visibles);
        // A single hidden report is enough to make the target invisible; with no IVisible at all
        // it stays visible.
        for (const IVisible* v : m_visibles)
            m_visible = m_visible && v->IsVisible();
        move->target = ObjectHandle(ProjectileAim::AimOf(target));
        move->onSuccess = [this] { OnCollision(); };
        move->condition = [this] { return Chasing(); };
        move->onFail = [this] { Retarget(); };
        BattleServices().PlaySound("rocket");
    } else {
        // A fresh launch without a target flies straight on until it times
        // out; a lost chase goes on to where its target was last seen.
        if (!move->isMove) {
            // The point lies twice as far as the rocket can fly before timing out: at speed 4 and
            // a 5 second limit, 40 units ahead. It therefore bursts by time-out, not by arriving.
            const Vector2 ahead = transform().up() * (move->speedMove * ChaseMove::kTimeOut * 2);
            const Vector3 at = transform().position();
            move->posTarget = {at.x + ahead.x, at.y + ahead.y, at.y + ahead.y};
        }
        move->target.Reset();
        move->onSuccess = [this] { DestroyRocket(); };
        move->condition = {};
        move->onFail = {};
    }
    move->Move();
}

void RocketChase::Retarget() {
    Fire(findNewTarget ? findNewTarget() : nullptr);
}

void RocketChase::OnCollision() {
    Burst();
}

void RocketChase::Burst() {
    GameObject* first = ShotBurst::Splash(*this, this, damager);
    if (first && onDamageTarget) {
        // The callback is moved aside and cleared before it runs, so one that sets a new
        // onDamageTarget doesn't have it wiped afterwards.
        Damager::Callback callback = onDamageTarget;
        onDamageTarget = {};
        callback(first);
    }
    DestroyRocket();
}

void RocketChase::DestroyRocket() {
    // Stops the flight and also marks the rocket as idle, so that its next Fire without a target
    // picks a fresh point ahead.
    if (ChaseMove* move = chaseMove.Get())
        move->isMove = false;
    ShotBurst::HideAndSwitchOff(gameObject(), efxSource);
}

} // namespace lw
