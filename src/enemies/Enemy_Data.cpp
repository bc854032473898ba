#include "enemies/Enemy_Data.h"

#include "battle/state/GamePlay_Data.h"
#include "data/EnemyData.h"
#include "data/EnumNames.h"
#include "data/GameDatas.h"
#include "data/GameSetup.h"
#include "data/IOnlineServices.h"
#include "data/ResourcesData.h"
#include "data/SourceLinks.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace lw {

bool FieldCodec<const EnemyDatabase*>::Read(const nlohmann::json& j, const EnemyDatabase*& out, const RefMap& refs) {
    if (j.is_null()) {
        out = nullptr;
        return true;
    }
    if (!j.is_string())
        return false;
    std::optional<EnemyID> id = EnumFromName<EnemyID>(j.get<std::string>());
    if (!id)
        return false;
    if (refs.templateRoot)
        out = ResourcesData::GetEnemyDatabase(*id);
    return true;
}

namespace {

void Scale(EnemyData& d, float hp, float damage) {
    d.maxHp *= hp;
    d.damage *= damage;
}

// The wave curve of legend tournaments and the arena.
void WaveCurve(EnemyData& d, int w) {
    if (w <= 2)
        return;
    if (w <= 4)
        Scale(d, 1.4f, 1.4f);
    else if (w <= 6)
        Scale(d, 1.6f, 2.0f);
    else if (w <= 9)
        Scale(d, 2.0f, 2.0f);
    else if (w == 10)
        Scale(d, 2.2f, 2.8f);
    else
        Scale(d, 2.2f + 0.3f * float(w - 10), 2.8f + 0.3f * float(w - 10));
}

struct Factors {
    float hp;
    float damage;
};
constexpr int kLastEarlyStage = 18;
constexpr Factors kEarlyHard{0.75f, 1.3f};
constexpr Factors kEarlyVeryHard{0.75f, 1.45f};

void NormalMode(EnemyData& d, GameLevel level, int stage) {
    if (level == GameLevel::normal) {
        if (stage >= 1 && stage <= 18)
            Scale(d, 0.75f, 0.85f);
        else if (stage >= 21 && stage <= 23)
            Scale(d, 0.8f, 0.9f);
    }
    if (stage <= 40) {
        // On the early stages the player meets hard and very hard with the
        // gold and lineup of a normal run (300 gold, two tower kinds, one
        // hero), and the kill gold does not grow with the hit points: there
        // the harder levels keep the normal level's hit points and lean on
        // fewer lives (10 and 3), harder blows and, on very hard, waves that
        // come on their own.
        const bool early = stage >= 1 && stage <= kLastEarlyStage;
        if (level == GameLevel::hard)
            Scale(d, early ? kEarlyHard.hp : 1.3f, early ? kEarlyHard.damage : 3.0f);
        else if (level == GameLevel::veryHard)
            Scale(d, early ? kEarlyVeryHard.hp : 3.2f, early ? kEarlyVeryHard.damage : 2.2f);
        if (stage >= 21) {
            const float f = 1 + 0.03f * float(stage - 20);
            Scale(d, f, f);
        }
        return;
    }
    if (level == GameLevel::hard)
        Scale(d, 1.2f, 1.3f);
    else if (level == GameLevel::veryHard)
        Scale(d, 1.6f, 1.2f);
    if (stage <= 60) {
        const float f = 1 + 0.03f * float(stage - 40);
        Scale(d, f, f);
    }
}

void TournamentMode(EnemyData& d, const Enemy_Data::Scaling& s, int w) {
    static constexpr std::array<float, 6> kReduce{50, 40, 30, 20, 10, 0};
    const int i = std::clamp(std::max(s.countPlayTournament, 0) / 10, 0, 5);
    d.maxHp *= 1 - kReduce[size_t(i)] / 100;
    if (s.tournamentType == TournamentType::legend)
        WaveCurve(d, w);
    else
        Scale(d, 1 + 0.25f * float(w), 1 + 0.2f * float(w));
}

// Asked at every spawn of a tournament battle: the stored count is kept
// while the store is unchanged, since a read encodes its key and asks the
// store, and allocates.
int KeptCountPlayTournament(TournamentType type) {
    struct Kept {
        bool set = false;
        uint64_t revision = 0;
        TournamentType type = TournamentType::normal;
        int count = 0;
    };
    static Kept kept;
    if (!kept.set || kept.revision != PrefsRevision() || kept.type != type)
        kept = {true, PrefsRevision(), type, GameDatas::GetCountPlayTournament(type)};
    return kept.count;
}

void ArenaMode(EnemyData& d, int rank, int w) {
    static constexpr std::array<float, 10> kRank{1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 2.0f, 2.5f, 2.7f, 3.0f, 4.0f};
    WaveCurve(d, w);
    const float f = kRank[size_t(std::clamp(rank, 1, 10) - 1)];
    Scale(d, f, f);
}

} // namespace

void Enemy_Data::CaculateData(EnemyData& data, const Scaling& s) {
    const int w = std::max(s.wave, 0);
    switch (s.gameMode) {
    case GameMode::normal:
        NormalMode(data, s.gameLevel, s.stage);
        break;
    case GameMode::tournament:
        TournamentMode(data, s, w);
        break;
    case GameMode::arena:
        ArenaMode(data, s.arenaRank, w);
        break;
    case GameMode::none:
        break;
    }
}

Enemy_Data::Scaling Enemy_Data::CurrentScaling() {
    Scaling s;
    s.gameMode = GameSetup::gameMode;
    s.gameLevel = GameSetup::gameLevel;
    s.stage = GameSetup::stageSelect;
    s.wave = GamePlay_Data::Instance() ? GamePlay_Data::WaveCurrent() : 0;
    s.arenaRank = arenaRankCurrent;
    if (s.gameMode == GameMode::tournament) {
        s.tournamentType = OnlineServices().tournamentType();
        s.countPlayTournament = KeptCountPlayTournament(s.tournamentType);
    }
    return s;
}

void Enemy_Data::Awake() {
    if (!database)
        database = SourceLinks<EnemyDatabase>::Find(gameObject()->name);
    if (database && database->data)
        // The content registry outlives every battle; the record is shared, never changed.
        data = std::shared_ptr<const BaseData>(std::shared_ptr<const BaseData>{}, database->data.get());
    Base_Data::Awake();
}

MovementType Enemy_Data::movementType() const {
    return database ? database->movementType : MovementType::road;
}

EnemyData* Enemy_Data::enemyData() const {
    return current<EnemyData>();
}

void Enemy_Data::Init() {
    if (!data) {
        LW_LOG_ERROR("enemy without stats: " + gameObject()->Path());
        return;
    }
    // Same kind: copy in place, so that a respawn allocates nothing.
    if (!currentData || !currentData->AssignFrom(*data))
        currentData = data->Clone();
    if (EnemyData* d = enemyData())
        CaculateData(*d, CurrentScaling());
    else
        LW_LOG_ERROR("enemy stats are no EnemyData: " + gameObject()->Path());
}

} // namespace lw
