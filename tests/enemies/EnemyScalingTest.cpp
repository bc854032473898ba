// An enemy's stats by mode, difficulty, stage, wave, tournament plays and
// arena rank, and the copy they are scaled on.
#include "EnemyTestSupport.h"

#include "data/GameDatas.h"
#include "data/IOnlineServices.h"
#include "platform/PrefStore.h"

namespace lw::test {
namespace {

// One row of the table: the scaling input and the factors expected on hit points and damage. The
// text names the row when a check fails.
struct ScalingCase {
    const char* what;
    Enemy_Data::Scaling s;
    float hp;
    float damage;
};

// The three builders fill in the fields their mode is tested with and leave the others at the
// defaults of Scaling.
Enemy_Data::Scaling Normal(GameLevel level, int stage) {
    Enemy_Data::Scaling s;
    s.gameMode = GameMode::normal;
    s.gameLevel = level;
    s.stage = stage;
    return s;
}

Enemy_Data::Scaling Tournament(TournamentType type, int plays, int wave) {
    Enemy_Data::Scaling s;
    s.gameMode = GameMode::tournament;
    s.tournamentType = type;
    s.countPlayTournament = plays;
    s.wave = wave;
    return s;
}

Enemy_Data::Scaling Arena(int rank, int wave) {
    Enemy_Data::Scaling s;
    s.gameMode = GameMode::arena;
    s.arenaRank = rank;
    s.wave = wave;
    return s;
}

TEST(EnemyScaling, FactorsFollowModeDifficultyStageWaveAndRank) {
    // Rows sit on both sides of a change, such as stages 18 and 19 or 40 and 41, and outside the
    // ranges, where -3 plays count as 0 and rank 11 as 10. Products keep their parts visible:
    // normal stage 22 gives 0.8 x 1.06 = 0.848, so 848 hit points, and 0.9 x 1.06 = 0.954, so 95.4
    // damage. Arena rank 10 in wave 12 gives 2.8 x 4 = 11.2 on hit points.
    const ScalingCase cases[] = {
        {"normal, stage 10", Normal(GameLevel::normal, 10), 0.75f, 0.85f},
        {"normal, stage 18", Normal(GameLevel::normal, 18), 0.75f, 0.85f},
        {"normal, stage 19", Normal(GameLevel::normal, 19), 1, 1},
        {"normal, stage 20", Normal(GameLevel::normal, 20), 1, 1},
        {"normal, stage 22", Normal(GameLevel::normal, 22), 0.8f * 1.06f, 0.9f * 1.06f},
        {"normal, stage 40", Normal(GameLevel::normal, 40), 1.6f, 1.6f},
        {"normal, stage 41", Normal(GameLevel::normal, 41), 1.03f, 1.03f},
        {"normal, stage 61", Normal(GameLevel::normal, 61), 1, 1},
        {"hard, stage 5", Normal(GameLevel::hard, 5), 0.75f, 1.3f},
        {"very hard, stage 5", Normal(GameLevel::veryHard, 5), 0.75f, 1.45f},
        {"very hard, stage 18", Normal(GameLevel::veryHard, 18), 0.75f, 1.45f},
        {"hard, stage 19", Normal(GameLevel::hard, 19), 1.3f, 3.0f},
        {"very hard, stage 19", Normal(GameLevel::veryHard, 19), 3.2f, 2.2f},
        {"hard, stage 30", Normal(GameLevel::hard, 30), 1.3f * 1.3f, 3.0f * 1.3f},
        {"very hard, stage 30", Normal(GameLevel::veryHard, 30), 3.2f * 1.3f, 2.2f * 1.3f},
        {"hard, stage 50", Normal(GameLevel::hard, 50), 1.2f * 1.3f, 1.3f * 1.3f},
        {"very hard, stage 70", Normal(GameLevel::veryHard, 70), 1.6f, 1.2f},
        {"mode none", Enemy_Data::Scaling{GameMode::none, GameLevel::hard, 30, 5, {}, 0, 1}, 1, 1},
        {"tournament, 0 plays, wave 0", Tournament(TournamentType::normal, 0, 0), 0.5f, 1},
        {"tournament, 9 plays, wave 4", Tournament(TournamentType::normal, 9, 4), 0.5f * 2, 1.8f},
        {"tournament, 55 plays, wave 4", Tournament(TournamentType::normal, 55, 4), 2, 1.8f},
        {"tournament, -3 plays", Tournament(TournamentType::normal, -3, 0), 0.5f, 1},
        {"tournament, 25 plays, negative wave", Tournament(TournamentType::normal, 25, -2), 0.7f, 1},
        {"legend, 40 plays, wave 2", Tournament(TournamentType::legend, 40, 2), 0.9f, 1},
        {"legend, 60 plays, wave 5", Tournament(TournamentType::legend, 60, 5), 1.6f, 2.0f},
        {"legend, 60 plays, wave 10", Tournament(TournamentType::legend, 60, 10), 2.2f, 2.8f},
        {"arena rank 1, wave 1", Arena(1, 1), 1.1f, 1.1f},
        {"arena rank 10, wave 12", Arena(10, 12), 2.8f * 4, 3.4f * 4},
        {"arena rank 6, wave 8", Arena(6, 8), 2 * 2.0f, 2 * 2.0f},
        {"arena rank 0 reads as 1", Arena(0, 3), 1.4f * 1.1f, 1.4f * 1.1f},
        {"arena rank 11 reads as 10", Arena(11, 3), 1.4f * 4, 1.4f * 4},
    };
    for (const ScalingCase& c : cases) {
        // CaculateData changes the record it is given, so a new one is built for each row; a
        // shared one would multiply the factors of row after row.
        EnemyData d;
        d.maxHp = 1000;
        d.damage = 100;
        d.speedMovement = 1.5f;
        d.price = 25;
        Enemy_Data::CaculateData(d, c.s);
        // The tolerances match: 0.05 of 1000 and 0.005 of 100 both allow an error of 0.00005 in
        // the factor.
        EXPECT_NEAR(d.maxHp, 1000 * c.hp, 0.05f) << c.what;
        EXPECT_NEAR(d.damage, 100 * c.damage, 0.005f) << c.what;
        EXPECT_EQ(d.price, 25) << c.what << ": the kill gold is never scaled";
        EXPECT_FLOAT_EQ(d.speedMovement, 1.5f) << c.what;
    }
}

using EnemyDataTest = EnemyBattleTest;

// A spawned enemy starts at the scaled maximum (hard on an early stage: the
// normal level's hit points, more damage); respawning it from the pool
// scales a fresh copy again, and the definition's record never changes.
TEST_F(EnemyDataTest, EverySpawnScalesAFreshCopyOfTheDefinition) {
    // The level is set before the battle begins, so the spawn below already reads it. Hard on an
    // early stage means x0.75 and x1.3: 1000 becomes 750 hit points and 100 becomes 130 damage.
    GameSetup::gameLevel = GameLevel::hard;
    Begin({{kFoot, "Enemy_walker", 1000, 1, 100}});
    GameObject* e = Spawn(kFoot);
    ASSERT_NE(e, nullptr);
    EXPECT_FLOAT_EQ(Stats(e)->maxHp, 750);
    EXPECT_FLOAT_EQ(Health(e)->currentHp(), 750);
    EXPECT_FLOAT_EQ(Stats(e)->damage, 130);
    EXPECT_EQ(e->GetComponent<Enemy_Data>()->movementType(), MovementType::road);

    // This returns the enemy to the pool without a death, so the count is lowered by hand.
    e->GetComponent<ObjectInit>()->DestroyObject();
    GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
    GameObject* again = Spawn(kFoot);
    // The checks below mean something only on the same object: it still carries the stats of its
    // first life, and scaling those again would give 750 x 0.75 = 562.5.
    EXPECT_EQ(again, e) << "the pooled object is reused";
    EXPECT_FLOAT_EQ(Stats(again)->maxHp, 750);
    EXPECT_FLOAT_EQ(Health(again)->currentHp(), 750);
    // The definition's own record must still hold the unscaled 1000 and 100, since later spawns
    // are scaled from it.
    const EnemyData* record = ResourcesData::GetEnemyDatabase(kFoot)->enemyData();
    EXPECT_FLOAT_EQ(record->maxHp, 1000);
    EXPECT_FLOAT_EQ(record->damage, 100);
}

// A tournament spawn scales by the plays stored so far, as the store holds
// them at that spawn: a new count, and a store replaced, are read at the next.
TEST_F(EnemyDataTest, ATournamentSpawnReadsThePlaysTheStoreHoldsNow) {
    GameSetup::gameMode = GameMode::tournament;
    Begin({{kFoot, "Enemy_walker", 1000, 1, 100}});
    // The plays are stored per tournament type, so the test writes them under the type the service
    // reports as current.
    const TournamentType type = OnlineServices().tournamentType();
    // Spawns one enemy, reads its scaled maximum and puts it back, so each call is a complete
    // respawn under the store as it is at that moment.
    const auto respawnHp = [&](const char* what) {
        SCOPED_TRACE(what);
        GameObject* e = Spawn(kFoot);
        // An ASSERT cannot be used here because it returns without a value; the lambda checks with
        // EXPECT and returns 0, which then fails the comparison at the call.
        EXPECT_NE(e, nullptr);
        if (!e)
            return 0.f;
        const float hp = Stats(e)->maxHp;
        e->GetComponent<ObjectInit>()->DestroyObject();
        GamePlay_Data::SetCountEnemies(GamePlay_Data::CountEnemies() - 1);
        return hp;
    };
    GameDatas::SetCountPlayTournament(type, 0);
    EXPECT_FLOAT_EQ(respawnHp("first plays"), 500);
    EXPECT_FLOAT_EQ(respawnHp("the same count again"), 500);
    GameDatas::SetCountPlayTournament(type, 50);
    // No plays give a factor of 0.5 and fifty give 1, so the same record yields 500 and then 1000.
    EXPECT_FLOAT_EQ(respawnHp("after fifty plays"), 1000);
    // The whole store is replaced, not just the number. A count kept from the old store would
    // still give 1000 here.
    SetPrefs(MakeMemoryPrefStore());
    EXPECT_FLOAT_EQ(respawnHp("a fresh store"), 500);
    // The mode is shared by the whole program, so it goes back to normal for the tests that run
    // afterwards.
    GameSetup::gameMode = GameMode::normal;
}

} // namespace
} // namespace lw::test
