/*
 * Swaps a falling cannon shell for a bouncing bomb inside the trigger callback. The bomb inherits
 * the shell's targeting and damage and is thrown to a random point around `root`. The shell is
 * switched off last, after its position and settings have been read.
 */
#include "gimmicks/SpringsCannonBall.h"

#include "battle/state/IBattleServices.h"
#include "platform/Collider2D.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "towers/projectiles/Cannon.h"
#include "towers/projectiles/CannonBouncing.h"
#include "towers/projectiles/ProjectileSources.h"

#include <cmath>
#include <numbers>

namespace lw {

void SpringsCannonBall::OnTriggerStay2D(Collider2D* other) {
    GameObject* shellObject = other ? other->gameObject() : nullptr;
    Cannon* shell = shellObject ? shellObject->GetComponent<Cannon>() : nullptr;
    // The active test ignores a shell that was already caught and switched off, so it is not
    // bounced twice.
    if (!shell || !shellObject->activeInHierarchy() || !shell->droping())
        return;
    const Vector3 at = shellObject->transform().position();
    if (GameObject* copy = ProjectileSources::Spawn(cannonBouncingSource, at)) {
        if (CannonBouncing* bomb = copy->GetComponent<CannonBouncing>()) {
            bomb->TypeTargets = shell->TypeTargets;
            bomb->layerOpponent = shell->LayerOpponent();
            bomb->damager = shell->damager;
            RandomSource& random = Random::Game();
            // Converted to radians for cos and sin: 90 degrees gives about 1.571, hence an offset
            // of (0, d, d).
            const float angle = random.Range(0.0f, 360.0f) * std::numbers::pi_v<float> / 180.0f;
            const float distance = random.Range(kMinDistance, kMaxDistance);
            const GameObject* centre = root.Get();
            // Without a root the spring's own position is the centre.
            const Vector3 from = centre ? centre->transform().position() : transform().position();
            bomb->Throw(from + Vector3{std::cos(angle), std::sin(angle), std::sin(angle)} * distance, false);
        } else {
            copy->SetActive(false);
        }
    }
    // From here on the steps run whether or not a bomb was spawned.
    ProjectileSources::Spawn(hitSource, at + Vector3{0, 0, -0.1f});
    BattleServices().PlaySound("cannon_springs");
    ++m_caught;
    if (EventLog::Enabled())
        EventLog::Record("springs_bounce", {{"x", at.x}, {"y", at.y}});
    shellObject->SetActive(false);
}

} // namespace lw
