/*
 * Rolls along a road, pushing what it touches, and ends in two stages. End stops the pushing but
 * not the mover; DestroyBall, a second later, stops the mover and swaps the tornado for its
 * fade-out. A failed launch goes straight to the second stage.
 */
#include "towers/projectiles/Tornado.h"

#include "battle/core/ITakeAway.h"
#include "battle/map/PathMovement.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/RoadRoll.h"

namespace lw {

void Tornado::Awake() {
    if (!pathMovement)
        pathMovement = Handle<PathMovement>(gameObject()->GetComponent<PathMovement>());
}

void Tornado::Start() {
    if (PathMovement* mover = pathMovement.Get(); mover && !m_subscribed) {
        mover->onNext.Add<&Tornado::OnStep>(this);
        m_subscribed = true;
    }
}

void Tornado::SetTarget(GameObject* target) {
    // Set before the launch, because a launch that fails calls DestroyBall, which must be the last
    // to write it.
    activate = true;
    RoadRoll::Launch<&Tornado::DestroyBall, &Tornado::End>(*this, target, kAhead, m_timer);
}

void Tornado::OnStep(Vector3 next) {
    RoadRoll::Face(transform(), next);
}

void Tornado::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (!activate || !o || !(o->layerMask() & layerTarget))
        return;
    PathMovement* mover = pathMovement.Get();
    // The speed is negative while the tornado rolls back, and so is the value passed on; without a
    // mover it is 0.
    if (ITakeAway* away = o->GetComponent<ITakeAway>())
        away->TakeAway(0.5f * (mover ? mover->currentSpeed : 0), 1);
}

void Tornado::End() {
    activate = false;
    // A handle rather than a bare pointer, so the delayed call does nothing if the tornado is
    // destroyed during the wait.
    Handle<Tornado> self(this);
    m_timer = Invoke(
        [self] {
            if (Tornado* t = self.Get())
                t->DestroyBall();
        },
        kFadeTime);
}

void Tornado::DestroyBall() {
    activate = false;
    m_timer = 0;
    if (PathMovement* mover = pathMovement.Get())
        mover->Stop();
    Vector3 at = transform().position();
    gameObject()->SetActive(false);
    ProjectileSources::Spawn(tornadoFadeOut, at);
}

} // namespace lw
