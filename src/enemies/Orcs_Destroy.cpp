/*
 * Splits a dying enemy into three of one kind. The sound plays as death starts, the spawning waits
 * for Release, and only spawns the spawner accepts are added to released.
 */
#include "enemies/Orcs_Destroy.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/EnemyDatabase.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "shell/Extensions.h"

#include <cmath>
#include <numbers>

namespace lw {

void Orcs_Destroy::OnDeathStarted() {
    EnemyDeath::PlayOneOf(sounds);
}

void Orcs_Destroy::Release(std::vector<EnemyID>& released) {
    const Enemy_Motor* motor = enemy_Motor.Get();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    if (!dataRevival || !motor || !motor->path || !spawner)
        return;
    const Vector3 at = transform().position();
    for (int lane = 0; lane < kCount; ++lane) {
        // Lane 0 is offset by (1, 0), lane 1 by about (-0.5, 0.87) and lane 2 by about (-0.5,
        // -0.87); their distances grow by 0, 0.2 and 0.4.
        const float angle = float(lane) * 2 * std::numbers::pi_v<float> / 3;
        const Vector3 p = Extensions::ToPos2D(at.x + std::cos(angle), at.y + std::sin(angle));
        if (spawner->ReleaseEnemy(dataRevival->enemyID, *motor->path, lane,
                                  motor->currentDistance() + kStep * float(lane), p, "split"))
            released.push_back(dataRevival->enemyID);
    }
}

} // namespace lw
