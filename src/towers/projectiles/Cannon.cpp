/*
 * Launches a shell through ArcFlight and turns its landing into an area burst. Both Fire overloads
 * register OnCollision as the landing callback, which runs Explode; a derived shell can override
 * OnCollision and still call Explode.
 */
#include "towers/projectiles/Cannon.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ArcFlight.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void Cannon::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

Vector3 Cannon::posCheck() const {
    return transform().position();
}

const std::vector<MovementType>* Cannon::typeTargets() const {
    return TypeTargets.empty() ? nullptr : &TypeTargets;
}

bool Cannon::droping() const {
    const ParabolMove* move = parabolMove.Get();
    // Velocity counts only while the mover is moving; at the very top of the arc, with y velocity
    // 0, the shell is not yet falling.
    return move && move->isMove && move->velocity.y < 0;
}

void Cannon::Fire(GameObject* target) {
    // The sound depends on the launch succeeding, so a shot that never starts is silent.
    if (ArcFlight::ToTarget<&Cannon::OnCollision>(this, parabolMove.Get(), target, {1, 0}))
        BattleServices().PlaySound("cannon");
}

void Cannon::Fire(Vector3 point) {
    if (ArcFlight::ToPoint<&Cannon::OnCollision>(this, parabolMove.Get(), point, {1, 0}))
        BattleServices().PlaySound("cannon");
}

void Cannon::OnCollision() {
    Explode();
}

void Cannon::Explode() {
    ShotBurst::Splash(*this, this, damager, stunData);
    if (!explosive.empty()) {
        Vector3 at = transform().position();
        ProjectileSources::Spawn(explosive, {at.x, at.y, at.z - 0.2f});
    }
    gameObject()->SetActive(false);
}

} // namespace lw
