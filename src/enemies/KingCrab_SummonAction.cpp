/*
 * Loops between a random wait and the summon clip, whose events call Summon to place one enemy
 * near the crab and further along its road.
 */
#include "enemies/KingCrab_SummonAction.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/EnemyDatabase.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/nav/NavMesh.h"
#include "shell/Extensions.h"

namespace lw {

Routine KingCrab_SummonAction::IEAction() {
    for (;;) {
        co_await WaitForSeconds{Random::Game().Range(kWaitMin, kWaitMax)};
        // A wait that ends while the crab cannot act delays the summon instead of skipping it.
        co_await WaitUntil([this] { return canAction(); });
        PlayAction();
    }
}

GameObject* KingCrab_SummonAction::Summon() {
    const Enemy_Motor* motor = gameObject()->GetComponent<Enemy_Motor>();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    // Checked before the draws, so a summon refused here uses no random numbers.
    if (!dataSummon || !motor || !motor->path || !spawner)
        return nullptr;
    RandomSource& random = Random::Game();
    const int lane = random.Range(0, kLanes);
    const Vector3 at = transform().position();
    Vector2 p{at.x + random.Range(-kScatter, kScatter), at.y + random.Range(-kScatter, kScatter)};
    if (!NavMesh::IsWalkable(p))
        p = NavMesh::NearestEdgePoint(p);
    // Only the road distance is moved ahead: a crab at 12 releases at 14, though the body appears
    // beside it.
    return spawner->ReleaseEnemy(dataSummon->enemyID, *motor->path, lane, motor->currentDistance() + kAhead,
                                 Extensions::ToPos2D(p.x, p.y), "summon");
}

} // namespace lw
