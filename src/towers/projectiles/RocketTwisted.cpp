/*
 * Flies an arc to a target or a point, splashes there and may pass the hit on to one more rocket.
 * Both Fire overloads end in OnCollision, which splashes, launches the follow-up through Bounce
 * and then retires this rocket.
 */
#include "towers/projectiles/RocketTwisted.h"

#include "platform/GameObject.h"
#include "towers/projectiles/ArcFlight.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void RocketTwisted::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void RocketTwisted::Fire(GameObject* target) {
    ArcFlight::ToTarget<&RocketTwisted::OnCollision>(this, parabolMove.Get(), target, {0, 1});
}

void RocketTwisted::Fire(Vector3 point) {
    ArcFlight::ToPoint<&RocketTwisted::OnCollision>(this, parabolMove.Get(), point, {0, 1});
}

void RocketTwisted::OnCollision() {
    ShotBurst::Splash(*this, this, damager);
    GameObject* next = bounceTarget.Get();
    bounceTarget.Reset();
    // Bounce must come before DestroyRocket: it spawns from the current position, which
    // DestroyRocket moves far back in z.
    if (next && !next->IsDestroyed())
        Bounce(next);
    DestroyRocket();
}

void RocketTwisted::Bounce(GameObject* next) {
    GameObject* o = ProjectileSources::Spawn(cannonSource, transform().position());
    RocketTwisted* rocket = o ? o->GetComponent<RocketTwisted>() : nullptr;
    if (!rocket) {
        if (o)
            o->SetActive(false);
        return;
    }
    rocket->damager = damager;
    rocket->taker(taker());
    rocket->Range = Range;
    rocket->TypeTargets = TypeTargets;
    rocket->layerOpponent = LayerOpponent();
    // A pooled rocket may still hold a target from earlier use; clearing it ends the chain after
    // one bounce.
    rocket->bounceTarget.Reset();
    rocket->Fire(next);
}

void RocketTwisted::DestroyRocket() {
    ShotBurst::HideAndSwitchOff(gameObject(), efxSource);
}

} // namespace lw
