#pragma once
// The shots of Cowboy's attack and skill: where they leave from, what they
// aim at on a target, and the pooled bullet itself.

#include "battle/core/Body.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "towers/projectiles/BulletCowboy.h"
#include "towers/projectiles/ProjectileSources.h"

#include <string_view>

namespace lw {

// Where a cowboy bullet leaves from: `from` moved 0.1 towards `to`, or `to`
// itself when the two are no more than 0.1 apart.
inline Vector3 CowboyShotStart(Vector3 from, Vector3 to) {
    constexpr float kStep = 0.1f;
    Vector3 d = to - from;
    if (d.SqrMagnitude() <= kStep * kStep)
        return to;
    return from + d * (kStep / d.Magnitude());
}

// The point a cowboy bullet aims at on a target: its body's centre, or its
// position without a body.
inline Vector3 CowboyShotCentre(GameObject* target) {
    if (Body* b = target->GetComponent<Body>())
        return b->centerPosition();
    return target->transform().position();
}

// A pooled bullet of `source` leaving `from` towards `to` (CowboyShotStart);
// null, with a copy that is no bullet switched off again, for no shot.
inline BulletCowboy* CowboyShotSpawn(std::string_view source, GameObject* from, Vector3 to) {
    GameObject* shot = ProjectileSources::Spawn(source, CowboyShotStart(from->transform().position(), to));
    BulletCowboy* bullet = shot ? shot->GetComponent<BulletCowboy>() : nullptr;
    if (shot && !bullet)
        shot->SetActive(false);
    return bullet;
}

} // namespace lw
