/*
 * Finds where a shot should aim on a unit and how wide that unit is, reading only the unit's
 * components and keeping no state.
 */
#include "towers/projectiles/ProjectileAim.h"

#include "battle/core/Body.h"
#include "platform/Collider2D.h"
#include "platform/GameObject.h"

#include <cmath>

namespace lw {

GameObject* ProjectileAim::AimOf(GameObject* target) {
    if (!target)
        return nullptr;
    if (Body* body = target->GetComponent<Body>())
        if (GameObject* center = body->center.Get())
            return center;
    return target;
}

float ProjectileAim::HalfBoxWidth(GameObject* target) {
    const BoxCollider2D* box = target ? target->GetComponent<BoxCollider2D>() : nullptr;
    if (!box)
        return 0;
    // Scale can be negative on a mirrored unit, so the product is made positive: size 2 at scale
    // -1.5 gives 1.5.
    return 0.5f * std::fabs(box->size.x * target->transform().lossyScale().x);
}

} // namespace lw
