/*
 * Fires a fan of pooled bubbles on each event of the attack clip that Action plays. OnEvent spawns
 * and configures them one by one, taking each heading from Direction.
 */
#include "enemies/bosses/EyestoneBubble.h"

#include "battle/state/IBattleServices.h"
#include "enemies/bosses/MachineOctopusBubbleRadar.h"
#include "platform/GameObject.h"
#include "platform/anim/TrackEntry.h"
#include "shell/BaseAnimate.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>
#include <numbers>

namespace lw {

// Counting from i + 1 leaves out 180 degrees and ends on 360: with max 6, i = 2 gives 270,
// straight down (0, -1, 0), and i = 5 gives 360, (1, 0, 0). max must not be 0, as it divides.
Vector3 EyestoneBubble::Direction(int i, int max) {
    const double degrees = double(i + 1) * 180.0 / double(max) + 180.0;
    const double a = degrees * std::numbers::pi / 180.0;
    return Vector3{float(std::cos(a)), float(std::sin(a)), 0};
}

Routine EyestoneBubble::Action() {
    return IEPlay(animate, stateAttack, 1);
}

void EyestoneBubble::OnEvent(TrackEntry& entry, const SkeletonEvent&) {
    if (stateAttack.empty() || entry.animationName() != stateAttack || max <= 0)
        return;
    const GameObject* muzzle = posAttack.Get();
    // Without a muzzle object the bubbles start at the part's own position.
    const Vector3 at = muzzle ? muzzle->transform().position() : transform().position();
    for (int i = 0; i < max; ++i) {
        GameObject* shot = ProjectileSources::Spawn(bubbleSource, at);
        MachineOctopusBubbleRadar* bubble = shot ? shot->GetComponent<MachineOctopusBubbleRadar>() : nullptr;
        if (!bubble)
            continue;
        bubble->Range = range;
        bubble->timeStun = timeStun;
        bubble->damager = Damager(damage);
        bubble->layerOpponent = layerTarget;
        bubble->direction = Direction(i, max);
        // Started last, once range, stun, damage, layer and direction are in place.
        bubble->Action();
    }
    BattleServices().PlaySound("eyestone_bubble");
}

} // namespace lw
