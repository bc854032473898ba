#pragma once
// The golem tower's rock: a cannon shell that, when `separate` is set,
// splits on landing into one more rock (rockSeparateSource, a Cannon).
//
// OnCollision: everything of the shell's landing; then, with `separate`,
// the colliders on layerOpponent within a 2D circle of 2 around the rock
// are listed: with more than one, sorted nearest first by 3D distance, the
// split rock aims at the second one's position; otherwise at the rock's
// position + (rx, 0.7 ry, 0.7 ry), rx and ry game-random in [-1, 1]. The
// split rock leaves from the rock's position with the same damager and
// layerOpponent (its own `separate` is its template's) and is fired at that
// point.
// Arming as Cannon, plus `separate`. Frame loop only.

#include "towers/projectiles/Cannon.h"

#include <string>
#include <vector>

namespace lw {

class Collider2D;

class RockGolem final : public Cannon {
public:
    static constexpr float kSeparateRadius = 2;

    std::string rockSeparateSource;
    bool separate = false;

    void OnCollision() override;

    static void Reflect(Fields<RockGolem>& f) {
        Cannon::ReflectBase(f);
        f.Field("rockSeparateSource", &RockGolem::rockSeparateSource).Field("separate", &RockGolem::separate);
    }

private:
    Vector3 SeparateAim(Vector3 from);

    std::vector<Collider2D*> m_near;
};

} // namespace lw
