/*
 * Bursts like the chasing rocket, then throws bouncing bombs outward in a ring, each armed with
 * the rocket's own damage and target settings.
 */
#include "towers/projectiles/RocketChaseSeparateBouncingCannon.h"

#include "platform/GameObject.h"
#include "towers/projectiles/CannonBouncing.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>
#include <numbers>

namespace lw {

void RocketChaseSeparateBouncingCannon::OnCollision() {
    Burst();
    Vector3 c = transform().position();
    // Burst has already pushed the rocket back in z, so z is rebuilt from y.
    c.z = c.y;
    for (int i = 0; i < kBombs; ++i) {
        const float a = float(i) * 120.0f * std::numbers::pi_v<float> / 180.0f;
        GameObject* o = ProjectileSources::Spawn(cannonBouncingSource, c);
        CannonBouncing* bomb = o ? o->GetComponent<CannonBouncing>() : nullptr;
        if (!bomb) {
            if (o)
                o->SetActive(false);
            // All bombs share one source, so a failure ends the loop.
            return;
        }
        bomb->TypeTargets = TypeTargets;
        bomb->layerOpponent = layerOpponent;
        bomb->damager = damager;
        // Bomb 1, at 120 degrees, is thrown toward about (-0.25, 0.30, 0.30) from the centre.
        const float s = 0.35f * std::sin(a);
        bomb->Throw(c + Vector3{0.5f * std::cos(a), s, s}, bounce);
    }
}

} // namespace lw
