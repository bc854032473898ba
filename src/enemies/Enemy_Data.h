#pragma once
// An enemy's stats: the definition it was spawned for and its working copy,
// rebuilt at every spawn and scaled by the battle's mode, difficulty, stage,
// wave, tournament plays and arena rank.
//
// Contract
// - `database` is the enemy's definition: set by the template ("database":
//   an EnemyID name), carried over to pooled copies, or found when the object
//   wakes through the template link that EnemyDatabase::GetSource leaves
//   under the object's name. The stats are the definition's record (the
//   content's), else the template's own `data`.
// - Init (spawn) makes currentData a fresh copy of the stats, so scaling
//   never compounds on a reused object, then scales maxHp and damage by
//   CaculateData. It stands before the health component on a template, so hp
//   starts at the scaled maximum. price, speed, range and timing are never
//   scaled.
// - The arena rank is clamped to 1..10, a negative tournament play count
//   reads as 0, and a wave number below 0 as 0.

#include "battle/core/Base_Data.h"
#include "battle/core/IMovementData.h"
#include "battle/core/IObjectInit.h"
#include "data/EnemyDatabase.h"
#include "data/GameLevel.h"
#include "data/GameMode.h"
#include "data/TournamentType.h"
#include "platform/Templates.h"

namespace lw {

class EnemyData;

// A definition named in a template by its EnemyID ("enemy3"); null in JSON
// for none. Copies share the definition.
template <> struct FieldCodec<const EnemyDatabase*> {
    static bool Read(const nlohmann::json& j, const EnemyDatabase*& out, const RefMap& refs);
    static void Copy(const EnemyDatabase*& d, const EnemyDatabase* const& s, const RefMap&) { d = s; }
};

class Enemy_Data : public Base_Data, public IMovementData, public IObjectInit {
public:
    // What the scaling reads of the battle about to be played.
    struct Scaling {
        GameMode gameMode = GameMode::normal;
        GameLevel gameLevel = GameLevel::normal;
        int stage = 1;
        int wave = 0;
        TournamentType tournamentType = TournamentType::normal;
        int countPlayTournament = 0;
        int arenaRank = 1;
    };

    // The rank of the arena room of the current arena battle (1 to 10), set
    // by the arena before the battle scene loads.
    static inline int arenaRankCurrent = 1;

    const EnemyDatabase* database = nullptr;

    MovementType movementType() const override;
    void Init() override;
    void Awake() override;

    EnemyData* enemyData() const;

    // The battle as GameSetup, the game data and the battle counters tell it now.
    static Scaling CurrentScaling();
    // Multiplies maxHp and damage of `data` for the battle `s` (32-bit floats, in place).
    static void CaculateData(EnemyData& data, const Scaling& s);

    static void Reflect(Fields<Enemy_Data>& f) { ReflectBase(f); }
    template <class T> static void ReflectBase(Fields<T>& f) {
        Base_Data::ReflectBase(f);
        f.Field("database", &T::database);
    }
};

} // namespace lw
