/*
 * Sends a rocket on an arc to a fixed point and splashes damage where it lands. Fire hands
 * OnLanded to ArcFlight as the arrival step, and m_hint carries the marker from one to the other.
 * The damager and Range must be set before landing.
 */
#include "towers/projectiles/RocketPointer.h"

#include "battle/state/IBattleServices.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ArcFlight.h"
#include "towers/projectiles/ProjectileSources.h"
#include "towers/projectiles/ShotBurst.h"

namespace lw {

void RocketPointer::Awake() {
    if (!parabolMove)
        parabolMove = Handle<ParabolMove>(gameObject()->GetComponent<ParabolMove>());
}

void RocketPointer::Fire(Vector3 point) {
    // The marker first: a flight that ends where it starts lands inside the launch.
    m_hint = ObjectHandle(hintSource.empty() ? nullptr : ProjectileSources::Spawn(hintSource, point));
    if (ArcFlight::ToPoint<&RocketPointer::OnLanded>(this, parabolMove.Get(), point, {0, 1}))
        BattleServices().PlaySound("rocket");
    else if (GameObject* hint = m_hint.Get())
        hint->SetActive(false);
}

void RocketPointer::OnLanded() {
    // posCheck() returns the transform's position, so the new z has to be written before Splash
    // runs the search.
    Vector3 at = transform().position();
    at.z = at.y;
    transform().SetPosition(at);
    ShotBurst::Splash(*this, this, damager);
    if (!explosiveSource.empty())
        ProjectileSources::Spawn(explosiveSource, at);
    if (GameObject* hint = m_hint.Get())
        hint->SetActive(false);
    m_hint.Reset();
    gameObject()->SetActive(false);
}

} // namespace lw
