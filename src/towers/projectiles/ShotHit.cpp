/*
 * Shared steps for single-target shots: homing, facing, timing out, hitting and vanishing. Home is
 * the base that HomeFacing and HomeBall build on, each adding its own handling of failure and
 * success. The helpers keep no state; the kept target and the timer id live with the caller and
 * are passed by reference.
 */
#include "towers/projectiles/ShotHit.h"

#include "battle/core/Damager.h"
#include "battle/core/IDamageable.h"
#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "shell/TargetMove.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

bool ShotHit::Damage(GameObject* victim, Component* taker, const Damager& damager) {
    IDamageable* damageable = victim ? victim->GetComponent<IDamageable>() : nullptr;
    if (!damageable)
        return false;
    damageable->TakeDamage(taker, damager);
    return true;
}

void ShotHit::HideAndSetOff(GameObject* shot) {
    Vector3 p = shot->transform().position();
    p.z -= kHiddenDepth;
    shot->transform().SetPosition(p);
    Extensions::SetOff(shot, kHiddenTime);
}

// On false the mover is left untouched and arrived will not run, so the caller has to end the shot
// itself.
bool ShotHit::Home(TargetMove* move, GameObject* target, std::function<void()> arrived) {
    if (!target || target->IsDestroyed() || !move)
        return false;
    move->SetTarget(ProjectileAim::AimOf(target), std::move(arrived));
    return true;
}

bool ShotHit::HomeFacing(Component& shot, TargetMove* move, GameObject* target, ObjectHandle& kept,
                         std::function<void()> arrived) {
    // Unlike HomeBall, a failed start here also forgets the old target and switches the shot off.
    if (!Home(move, target, std::move(arrived))) {
        kept.Reset();
        shot.gameObject()->SetActive(false);
        return false;
    }
    kept = ObjectHandle(target);
    Extensions::LookAt(shot.gameObject(), {1, 0}, ProjectileAim::AimOf(target)->transform().position());
    return true;
}

bool ShotHit::HomeBall(Component& shot, TargetMove* move, GameObject* target, std::function<void()> arrived,
                       std::function<void()> timedOut, float seconds, uint32_t& timeOut) {
    if (!Home(move, target, std::move(arrived)))
        return false;
    // Cancels the timer of an earlier flight, which could otherwise run out during this one. When
    // Home fails, that timer is left as it was.
    shot.CancelInvoke(timeOut);
    timeOut = shot.Invoke(std::move(timedOut), seconds);
    BattleServices().PlaySound("wizard_ball");
    return true;
}

void ShotHit::StopBall(Component& shot, TargetMove* move, uint32_t& timeOut) {
    shot.CancelInvoke(timeOut);
    // Zeroed so that a later cancel does not use a spent id.
    timeOut = 0;
    if (move)
        move->Stop();
}

void ShotHit::Burst(std::string_view effect, Vector3 at) {
    if (!effect.empty())
        ProjectileSources::Spawn(effect, at);
}

} // namespace lw
