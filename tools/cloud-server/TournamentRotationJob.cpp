// The tournament half of the cloud server's job (ArenaSettlementJob.h).
#include "ArenaSettlementJob.h"

#include "data/EnumNames.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/EventLog.h"
#include "platform/Log.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <random>

namespace lw {

// Reads the ban list once for both kinds and returns how many of them were rotated. A failed read
// stops the run before anything is written, since tops built without the list could include banned
// players.
int ArenaSettlementJob::RotateTournaments() {
    CloudReply bans = Call(CloudOp::Get, CloudPath::Literal("PlayerBanned"));
    if (!bans.ok) {
        LW_LOG_WARN("tournament: the ban list does not read; nothing rotated");
        return 0;
    }
    std::set<std::string> banned;
    // A reply that is no object leaves the set empty, so nobody counts as banned. Only a literal
    // true bans: false, 1 or "true" does not.
    if (bans.value.is_object())
        for (auto it = bans.value.begin(); it != bans.value.end(); ++it)
            if (*it == true)
                banned.insert(it.key());
    // One instant serves both kinds, so they are judged due against the same time.
    const DateTime now = DateTime::FromUnixMillis(m_now(), DateTimeKind::Utc);
    int rotated = 0;
    for (TournamentType type : {TournamentType::normal, TournamentType::legend})
        rotated += RotateTournament(type, now, banned) ? 1 : 0;
    return rotated;
}

// Closes a kind's period when it is due: ranks its entries into tops and opens the next period.
// False means either not due or failed, and the caller does not tell them apart. Setup and entries
// come from a single read of the kind's node, so they belong to the same reply.
bool ArenaSettlementJob::RotateTournament(TournamentType type, const DateTime& now,
                                          const std::set<std::string>& banned) {
    const std::string kind(EnumName(type));
    CloudReply node = Call(CloudOp::Get, TournamentPaths::Kind(type));
    if (!node.ok || !node.value.is_object())
        return false;
    auto stored = node.value.find("setup");
    if (stored == node.value.end())
        return false;
    std::optional<TournamentSetup> setup = TournamentSetup::FromJson(*stored, TournamentPaths::Setup(type).String());
    if (!setup || TournamentStateAt(*setup, now) != TournamentState::due)
        return false;

    // Stays empty when the node has no playerDatas; the period still rotates, just without entries
    // to rank.
    std::map<std::string, PlayerRankStruct> entries;
    if (auto list = node.value.find("playerDatas"); list != node.value.end() && list->is_object()) {
        for (auto e = list->begin(); e != list->end(); ++e) {
            std::optional<ArenaScore> score = ArenaScore::Of(*e);
            if (!score) {
                LW_LOG_WARN(TournamentPaths::Entry(type, e.key()).String() +
                            ": no usable wave or time; left out of the tops");
                continue;
            }
            PlayerRankStruct entry;
            entry.id = e.key();
            // Clamped before narrowing to int: a wave of -3 counts as 0, and one above 2147483647
            // counts as 2147483647 instead of wrapping.
            entry.wave = int(std::clamp<int64_t>(score->wave, 0, INT32_MAX));
            entry.time = score->time;
            entries.emplace(e.key(), std::move(entry));
        }
    }
    std::map<std::string, int> tops = TournamentTops(TournamentBestFirst(entries), banned);
    // Static, so it is seeded once and later rotations continue the same sequence; the lambda can
    // also use it without a capture. Both lo and hi can be drawn.
    static std::mt19937 random{std::random_device{}()};
    TournamentSetup next = TournamentNextSetup(type, now, TournamentStages(), TournamentHeroes(), [](int lo, int hi) {
        return std::uniform_int_distribution<int>(lo, hi)(random);
    });

    // One atomic write: the tops, the entries gone, the next period.
    nlohmann::json update = nlohmann::json::object();
    // The setup's JSON is dumped to text and parsed again to get the nlohmann value that the
    // update holds.
    update["setup"] = nlohmann::json::parse(next.ToJson(type).dump());
    update["playerDatas"] = nullptr;
    // With no tops a null is written instead of leaving the key out, so the previous period's tops
    // do not stay behind.
    update["playerTops"] = tops.empty() ? nlohmann::json() : nlohmann::json::parse(TournamentTopsToJson(tops).dump());
    CloudReply wrote = Call(CloudOp::Update, TournamentPaths::Kind(type), std::move(update));
    // Returning here keeps a failed write out of the event log and out of the caller's count.
    if (!wrote.ok) {
        LW_LOG_WARN("tournament: rotating " + kind + " failed: " + wrote.message);
        return false;
    }
    EventLog::Record("tournament_rotated", {{"kind", kind}, {"by", "server"}});
    // The entries figure includes banned players but not the entries skipped above as unusable.
    if (m_verbose)
        std::fprintf(stderr, "tournament: rotated %s: %zu entries, %zu tops, stage %d\n", kind.c_str(), entries.size(),
                     tops.size(), next.stage);
    return true;
}

} // namespace lw
