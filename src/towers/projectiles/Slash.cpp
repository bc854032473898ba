/*
 * Turns a target into one fixed flight point and leaves the damage to trigger contacts. The goal
 * is worked out once, when Fire runs, so the slash does not follow a target that moves afterwards.
 */
#include "towers/projectiles/Slash.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/ProjectileAim.h"
#include "towers/projectiles/ShotHit.h"

namespace lw {

void Slash::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void Slash::Fire(GameObject* target) {
    const Vector3 here = transform().position();
    Vector2 direction{};
    if (GameObject* aim = target ? ProjectileAim::AimOf(target) : nullptr) {
        const Vector3 at = aim->transform().position();
        const Vector2 apart = at.XY() - here.XY();
        if (apart.Magnitude() >= kSamePlace) {
            direction = apart.Normalized();
            Extensions::LookAt(gameObject(), {1, 0}, at);
        }
    }
    // The aim sets only the direction: from (1, 2) toward an aim at (4, 6) it is (0.6, 0.8), so
    // the goal is (13, 18), well past the aim.
    if (PointerMove* move = pointerMove.Get())
        move->SetPoint({here.x + kFlight * direction.x, here.y + kFlight * direction.y, here.z});
}

void Slash::OnTriggerEnter2D(Collider2D* other) {
    GameObject* o = other ? other->gameObject() : nullptr;
    if (o && (o->layerMask() & layerTarget))
        ShotHit::Damage(o, this, damager);
}

} // namespace lw
