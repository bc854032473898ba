/*
 * Detects a step over the coastline and carries out the exchange of one enemy for another.
 * Successor reads road, lane, distance and position from the old enemy, so it runs before Retire,
 * which reports the replacement and despawns that enemy.
 */
#include "enemies/EnemyShore.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/MapLayers.h"
#include "data/EnemyDatabase.h"
#include "enemies/EnemyDeath.h"
#include "enemies/EnemyPoolSources.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "shell/PoolingManager.h"

#include <vector>

namespace lw {

bool EnemyShore::Crosses(Vector3 from, Vector3 to) {
    // Kept between calls to reuse its memory, so calls must not overlap.
    static std::vector<Physics2D::LineHit> hits;
    Physics2D::LinecastAll(from.XY(), to.XY(), MapLayers::kCoastlineMask, hits);
    // A step that ends on the line hits at fraction 1 and counts; the next one starts there, hits
    // at fraction 0 and does not, so one crossing is not reported twice.
    for (const Physics2D::LineHit& hit : hits)
        if (hit.fraction > 0)
            return true;
    return false;
}

GameObject* EnemyShore::Successor(GameObject* from, const EnemyDatabase* data, std::string_view by) {
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    const Enemy_Motor* motor = from ? from->GetComponent<Enemy_Motor>() : nullptr;
    // Null tells the caller that nothing was released, and the old enemy should then stay.
    if (!spawner || !data || !motor || !motor->path)
        return nullptr;
    return spawner->ReleaseEnemy(data->enemyID, *motor->path, motor->lane, motor->currentDistance(),
                                 from->transform().position(), by);
}

void EnemyShore::Retire(GameObject* object, std::string_view by, std::span<const EnemyID> successors) {
    GamePlay_SpawnEnemies::EnemyReplaced(object, by, successors);
    EnemyDeath::Despawn(object);
}

void EnemyShore::ShowEffect(const std::string& name, Vector3 at) {
    if (name.empty())
        return;
    if (GameObject* source = EnemyPoolSources::Get(name))
        PoolingManager::GetObjectPooled(source, at + Vector3{0, 0, -0.1f});
}

} // namespace lw
