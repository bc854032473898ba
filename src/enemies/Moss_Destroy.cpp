/*
 * Replaces a dying enemy with one successor drawn by weight. The codec fills the weighted entries
 * from JSON, GetIdRandom turns them into at most one id, and Release hands that id to the spawner
 * with the dying enemy's path, lane and distance. The mire and the sound follow whether or not a
 * successor came.
 */
#include "enemies/Moss_Destroy.h"

#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "data/EnemyDatabase.h"
#include "enemies/EnemyDeath.h"
#include "enemies/Enemy_Motor.h"
#include "platform/GameObject.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

bool FieldCodec<RevivalStruct>::Read(const nlohmann::json& j, RevivalStruct& out, const RefMap& refs) {
    if (!j.is_object())
        return false;
    const auto seed = j.find("seed");
    const auto database = j.find("database");
    if (seed == j.end() || database == j.end())
        return false;
    return FieldCodec<int>::Read(*seed, out.seed, refs) &&
           FieldCodec<const EnemyDatabase*>::Read(*database, out.database, refs);
}

std::optional<EnemyID> Moss_Destroy::GetIdRandom(std::span<const RevivalStruct> entries, RandomSource& random) {
    if (entries.empty())
        return std::nullopt;
    // Negative seeds count as 0 here and in the loop below; both must clamp alike, or r would no
    // longer match the running sum.
    int sum = 0;
    for (const RevivalStruct& e : entries)
        sum += std::max(e.seed, 0);
    const RevivalStruct* pick = &entries.front();
    if (sum > 0) {
        // With seeds 2, 0 and 3, r is 0 to 4: 0 and 1 pick the first entry, 2 to 4 the third. The
        // zero entry leaves the running sum at 2, so it is never picked.
        const int r = random.Range(0, sum);
        int running = 0;
        for (const RevivalStruct& e : entries) {
            running += std::max(e.seed, 0);
            if (r < running) {
                pick = &e;
                break;
            }
        }
    }
    if (!pick->database)
        return std::nullopt;
    return pick->database->enemyID;
}

void Moss_Destroy::Release(std::vector<EnemyID>& released) {
    Vector3 p = transform().position();
    p.z += 1;
    transform().SetPosition(p);
    const Enemy_Motor* motor = enemy_Motor.Get();
    GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance();
    // The draw comes before the motor and spawner checks, so it happens even when its id can't be
    // used.
    if (const std::optional<EnemyID> id = GetIdRandom(dataRevivals, Random::Game());
        id && motor && motor->path && spawner)
        if (spawner->ReleaseEnemy(*id, *motor->path, motor->lane, motor->currentDistance(), p, "split"))
            released.push_back(*id);
    if (!mireSource.empty())
        ProjectileSources::Spawn(mireSource, p);
    EnemyDeath::PlayOneOf(sounds);
}

} // namespace lw
