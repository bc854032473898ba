#include "towers/projectiles/RocketTwisted.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void RocketTwisted::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void RocketTwisted::Fire(GameObject* target) {
    ParabolMove* move = parabolMove.Get();
    if (!target || target->IsDestroyed() || !LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    move->SetTarget(
        target, [this](Vector3 point) { OnNext(point); }, [this] { OnCollision(); });
}

void RocketTwisted::Fire(Vector3 point) {
    ParabolMove* move = parabolMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        gameObject()->SetActive(false);
        return;
    }
    move->SetDestination(
        point, [this](Vector3 next) { OnNext(next); }, [this] { OnCollision(); });
}

void RocketTwisted::OnNext(Vector3 point) {
    Extensions::LookAt(gameObject(), {0, 1}, point);
}

void RocketTwisted::OnCollision() {
    ShotBurst::Splash(*this, this, damager);
    GameObject* next = bounceTarget.Get();
    bounceTarget.Reset();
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
    rocket->bounceTarget.Reset();
    rocket->Fire(next);
}

void RocketTwisted::DestroyRocket() {
    ShotBurst::HideAndSwitchOff(gameObject(), efxSource);
}

} // namespace lw
