/*
 * Sends a bolt to a point and deals area damage on arrival. Fire turns the bolt and starts the
 * mover, whose callback runs OnArrived. The target search is centred on the bolt's own position,
 * so it has to follow the flight.
 */
#include "towers/projectiles/LaserShoot.h"

#include "battle/core/IDamageable.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "shell/PointerMove.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void LaserShoot::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void LaserShoot::Fire(Vector3 point) {
    Extensions::LookAt(gameObject(), {1, 0}, point);
    PointerMove* move = pointerMove.Get();
    if (!move) {
        // Without a mover the bolt bursts where it stands, not at the point.
        OnArrived();
        return;
    }
    Handle<LaserShoot> self(this);
    move->SetPoint(point, [self] {
        if (LaserShoot* s = self.Get())
            s->OnArrived();
    });
}

void LaserShoot::OnArrived() {
    for (GameObject* victim : FindTargets())
        if (IDamageable* damageable = victim->GetComponent<IDamageable>())
            damageable->TakeDamage(this, damager);
    Vector3 at = transform().position();
    gameObject()->SetActive(false);
    ProjectileSources::Spawn(explosiveSource, at);
}

} // namespace lw
