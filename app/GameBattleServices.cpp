#include "app/GameBattleServices.h"

#include "battle/state/GamePlay_Data.h"
#include "data/GameSetup.h"
#include "online/ArenaAPI.h"
#include "online/TournamentAPI.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"

namespace lw {
namespace {

// The battle's record as the online entry both uploads share (time in ticks).
template <class Record> Arena::RankData::Room::PlayerData BattleServicesEntry(const Record& data) {
    Arena::RankData::Room::PlayerData entry;
    entry.id = data.id;
    entry.playerName = data.playerName;
    entry.vipLevel = data.vipLevel;
    entry.countryCode = data.countryCode;
    entry.heroesRankUsed = data.heroesRankUsed;
    entry.wave = data.wave;
    entry.time = ArenaTimeSpan::FromSeconds(data.time);
    return entry;
}

} // namespace

GameBattleServices::~GameBattleServices() {
    Uninstall();
}

void GameBattleServices::Install() {
    SetBattleServices(this);
    Engine* engine = Engine::Current();
    if (!engine || m_hook >= 0)
        return;
    // Kept for the engine's life: a hook must not remove itself while it runs.
    m_hook = engine->AddFrameHook(FramePhase::Input, [this] {
        if (m_pending && Time::realtime() >= m_deadline) {
            LW_LOG_WARN("the result upload did not finish in time; the result is not posted");
            // The busy overlay of the step that was cut off goes too.
            ArenaAPI::CancelAllProcess();
            TournamentAPI::CancelAllProcess();
            Answer(false);
        }
    });
}

void GameBattleServices::Uninstall() {
    if (&BattleServices() == this)
        SetBattleServices(nullptr);
    m_upload.Cancel();
    m_pending = nullptr;
    if (m_hook >= 0)
        if (Engine* engine = Engine::Current())
            engine->RemoveFrameHook(m_hook);
    m_hook = -1;
}

void GameBattleServices::Await(std::function<void(bool)> callback) {
    // One upload at a time: an earlier one still in flight is given up.
    Answer(false);
    m_pending = std::move(callback);
    m_deadline = Time::realtime() + kUploadBound;
}

void GameBattleServices::UploadMineData(const TournamentRankData& data, TournamentType tournamentType,
                                        std::function<void(bool)> callback) {
    PlayerRankStruct record;
    static_cast<Arena::RankData::Room::PlayerData&>(record) = BattleServicesEntry(data);
    record.gem = data.gem;
    record.crystal = data.crystal;
    Await(std::move(callback));
    TournamentAPI::UploadMineData(
        std::move(record), tournamentType, [this](bool success) { Answer(success); }, m_upload.Token(),
        GamePlay_Data::MaxWave());
}

void GameBattleServices::PostData(const ArenaRoomPlayerData& data, std::function<void(bool)> callback) {
    Arena::RankData::Room::PlayerData entry = BattleServicesEntry(data);
    Await(std::move(callback));
    ArenaAPI::PostData(
        std::move(entry), GameSetup::stageSelect, [this](bool success) { Answer(success); }, m_upload.Token(),
        GamePlay_Data::MaxWave());
}

void GameBattleServices::Answer(bool success) {
    std::function<void(bool)> pending = std::move(m_pending);
    m_pending = nullptr;
    if (!pending)
        return;
    // Whatever of the post is still on its way stops here.
    m_upload.Cancel();
    pending(success);
}

} // namespace lw
