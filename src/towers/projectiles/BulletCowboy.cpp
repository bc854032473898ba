/*
 * Flies in one of two modes, homing on an object or straight to a point with trigger contacts
 * switched on by useCollision. Both kinds of hit end in Ricochet, which either launches a homing
 * flight at another target or destroys the bullet. A straight shot that touches nobody is
 * destroyed at its point.
 */
#include "towers/projectiles/BulletCowboy.h"

#include "battle/core/IStun.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void BulletCowboy::Awake() {
    if (!targetMove)
        targetMove = Handle<TargetMove>(gameObject()->GetComponent<TargetMove>());
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

Vector3 BulletCowboy::posCheck() const {
    return transform().position();
}

void BulletCowboy::Fire(GameObject* target) {
    useCollision = false;
    RandomSource& random = Random::Game();
    if (TargetMove* move = targetMove.Get()) {
        // Drawn again for every homing flight, ricochets included, so each takes two values from
        // the game's random source.
        float rx = random.Range(-kOffsetX, kOffsetX);
        float ry = random.Range(-kOffsetY, kOffsetY);
        move->offset = {rx, ry, 0};
    }
    if (!ShotHit::Home(targetMove.Get(), target, [this] { OnArrived(); })) {
        m_target.Reset();
        DestroyBullet();
        return;
    }
    m_target = ObjectHandle(target);
}

void BulletCowboy::Fire(Vector3 point) {
    m_target.Reset();
    useCollision = true;
    PointerMove* move = pointerMove.Get();
    if (!move) {
        DestroyBullet();
        return;
    }
    move->SetPoint(point, [this] { DestroyBullet(); });
}

void BulletCowboy::OnArrived() {
    GameObject* target = m_target.Get();
    m_target.Reset();
    ShotHit::Damage(target, credited(), damager);
    Ricochet(target);
}

void BulletCowboy::OnTriggerEnter2D(Collider2D* other) {
    if (!useCollision || !other)
        return;
    GameObject* victim = other->gameObject();
    if (!Extensions::CompareLayer(victim, LayerOpponent()) || !AcceptTarget(victim))
        return;
    // Cleared before the hit, so further contacts are ignored; any ricochet then homes and hits by
    // arrival.
    useCollision = false;
    ShotHit::Damage(victim, credited(), damager);
    // Only a contact hit stuns; a homing arrival deals damage alone.
    if (stunData.enabled)
        if (IStun* stun = victim->GetComponent<IStun>())
            stun->Stun(stunData.time);
    // The straight flight must end before a ricochet starts the other mover on the same object.
    if (PointerMove* move = pointerMove.Get())
        move->Stop();
    Ricochet(victim);
}

void BulletCowboy::Ricochet(GameObject* hit) {
    if (spread <= 0) {
        DestroyBullet();
        return;
    }
    --spread;
    // Only the object just hit is left out, so a bullet may bounce from A to B and back to A. With
    // spread 2 it makes at most three hits.
    for (GameObject* next : FindTargets())
        if (next != hit) {
            Fire(next);
            return;
        }
    spread = 0;
    DestroyBullet();
}

void BulletCowboy::DestroyBullet() {
    useCollision = false;
    // Both movers are stopped, as either mode can end here.
    if (TargetMove* move = targetMove.Get())
        move->Stop();
    if (PointerMove* move = pointerMove.Get())
        move->Stop();
    Vector3 at = transform().position();
    at.z -= 0.1f;
    ShotHit::Burst(collisionEffect, at);
    gameObject()->SetActive(false);
}

} // namespace lw
