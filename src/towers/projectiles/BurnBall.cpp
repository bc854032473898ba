/*
 * Samples a curve for each shot, rolls the ball along it and ends the shot on contact or at the
 * curve's end. Fire fills m_curve and hands it to the PathMovement taken in Awake, which reports
 * back through OnStep and the end callback. Fire raises m_rolling and DestroyBall clears it; steps
 * and contacts are ignored while it is false.
 */
#include "towers/projectiles/BurnBall.h"

#include "battle/core/IDamageable.h"
#include "battle/map/PathMovement.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "towers/projectiles/BurnNode.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void BurnBall::Awake() {
    if (!pathMovement)
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
    if (PathMovement* mover = pathMovement.Get())
        mover->onNext.Add<&BurnBall::OnStep>(this);
    // Room for 100 samples plus 2: the summed t can still be just under 1 after 100 steps, which
    // adds a point.
    m_curve.reserve(size_t(1 / kStep) + 2);
}

void BurnBall::Fire(Vector3 head, Vector3 point) {
    PathMovement* mover = pathMovement.Get();
    if (!mover) {
        DestroyBall();
        return;
    }
    // The quadratic Bézier sampled as the family's curves are: x and y
    // blended, z that of the end point, t summed in single precision.
    const Vector3 a = transform().position();
    m_curve.clear();
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x values of 0, 2 and 4 give 1 + 1 = 2.
    for (float t = 0; t < 1; t += kStep) {
        const float u = 1 - t;
        const float x = u * u * a.x + 2 * u * t * head.x + t * t * point.x;
        const float y = u * u * a.y + 2 * u * t * head.y + t * t * point.y;
        m_curve.push_back({x, y, point.z});
    }
    transform().SetPosition(m_curve.front());
    currentPosition = m_curve.front();
    m_rolling = true;
    Handle<BurnBall> self(this);
    mover->offset = nullptr;
    mover->Speed = [self] { return self ? self.Get()->speed : 0.0f; };
    mover->Stop();
    mover->SetPath(m_curve, 0, [self] {
        if (BurnBall* b = self.Get())
            b->DestroyBall();
    });
}

void BurnBall::OnStep(Vector3 next) {
    if (!m_rolling || !(Vector3::Distance(currentPosition, next) > kNodeSpacing))
        return;
    // The excess over the spacing is not carried on: steps of 0.4 along a line drop nodes at 1.2,
    // then at 2.4.
    currentPosition = next;
    SpawnBurnNode();
}

void BurnBall::SpawnBurnNode() {
    GameObject* o = ProjectileSources::Spawn(burnNodeSource, transform().position());
    if (BurnNode* node = o ? o->GetComponent<BurnNode>() : nullptr)
        node->Arm(damagerBurn, layerTarget);
    else if (o)
        o->SetActive(false);
}

void BurnBall::OnTriggerStay2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!m_rolling || !o || !(o->layerMask() & layerTarget))
        return;
    // A contact can begin farther out than kReach, so the distance is tested again for as long as
    // it lasts.
    if ((o->transform().position().XY() - transform().position().XY()).Magnitude() > kReach)
        return;
    if (IDamageable* damageable = o->GetComponent<IDamageable>())
        damageable->TakeDamage(this, damager);
    DestroyBall();
}

void BurnBall::DestroyBall() {
    // Stops a repeated call on a ball already off from spawning brokenEff again.
    if (!m_rolling && !gameObject()->activeSelf())
        return;
    m_rolling = false;
    if (PathMovement* mover = pathMovement.Get())
        mover->Stop();
    Vector3 at = transform().position();
    gameObject()->SetActive(false);
    ProjectileSources::Spawn(brokenEff, at);
}

} // namespace lw
