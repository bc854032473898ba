/*
 * Lands as a cannon shell and then, if set to split, throws one more rock from the same spot.
 * OnCollision does the landing, asks SeparateAim for a point and arms the spawned Cannon before
 * firing it.
 */
#include "towers/projectiles/RockGolem.h"

#include "platform/Collider2D.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "towers/projectiles/ProjectileSources.h"

#include <algorithm>

namespace lw {

Vector3 RockGolem::SeparateAim(Vector3 from) {
    Physics2D::OverlapCircleAll(from.XY(), kSeparateRadius, layerOpponent, m_near);
    if (m_near.size() > 1) {
        auto distance = [from](const Collider2D* c) {
            return Vector3::Distance(c->gameObject()->transform().position(), from);
        };
        std::stable_sort(m_near.begin(), m_near.end(),
                         [&](const Collider2D* a, const Collider2D* b) { return distance(a) < distance(b); });
        // Index 1 skips the nearest collider, usually the one just struck, so the split reaches
        // for a neighbour.
        return m_near[1]->gameObject()->transform().position();
    }
    RandomSource& random = Random::Game();
    const float rx = random.Range(-1.0f, 1.0f);
    const float ry = random.Range(-1.0f, 1.0f);
    // One random value drives both y and z, keeping them in step: rx 0.5 and ry -1 give an offset
    // of (0.5, -0.7, -0.7).
    return from + Vector3{rx, 0.7f * ry, 0.7f * ry};
}

void RockGolem::OnCollision() {
    // Read before Explode, so the split starts from the landing point whatever the explosion does
    // to this object.
    const Vector3 at = transform().position();
    Explode();
    if (!separate)
        return;
    const Vector3 aim = SeparateAim(at);
    GameObject* o = ProjectileSources::Spawn(rockSeparateSource, at);
    Cannon* rock = o ? o->GetComponent<Cannon>() : nullptr;
    if (!rock) {
        if (o)
            o->SetActive(false);
        return;
    }
    rock->damager = damager;
    rock->layerOpponent = layerOpponent;
    rock->Fire(aim);
}

} // namespace lw
