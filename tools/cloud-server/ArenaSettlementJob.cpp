/*
 * Settles arena rooms whose time is up and publishes or withdraws the records that tell others the
 * job is running. RunOnce reads ranks and standings from the store, picks the due rooms, ranks
 * their entries and writes each room's outcome as a single update. Store access goes through Call,
 * which signs each request as the job. Nothing is remembered between runs: whether a room is done
 * is read from its own `activate` flag.
 */
#include "ArenaSettlementJob.h"

#include "online/arena/ArenaRecords.h"
#include "online/tournament/TournamentRecords.h"
#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/cloud/CloudValue.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace lw {
namespace {

using json = nlohmann::json;
using Room = Arena::RankData::Room;

} // namespace

// Accepts one spelling per number, so a path rebuilt from the number names the same node the key
// came from. "Rank" alone has no digits and gives none.
std::optional<int> ArenaSettlementJob::KeyNumber(const std::string& key, std::string_view prefix) {
    if (key.size() <= prefix.size() || key.compare(0, prefix.size(), prefix) != 0)
        return std::nullopt;
    const char* begin = key.data() + prefix.size();
    const char* end = key.data() + key.size();
    // "Rank0" passes, "Rank03" does not.
    if (*begin == '0' && end - begin > 1)
        return std::nullopt;
    int n = 0;
    auto r = std::from_chars(begin, end, n);
    // An overflowing number sets ec, trailing text as in "3x" leaves ptr short of the end, and
    // "-1" parses but is negative.
    if (r.ec != std::errc() || r.ptr != end || n < 0)
        return std::nullopt;
    return n;
}

ArenaSettlementJob::ArenaSettlementJob(LocalCloudStore& store, Clock now, bool verbose)
    : m_store(store), m_now(std::move(now)), m_verbose(verbose) {}

CloudReply ArenaSettlementJob::Call(CloudOp op, const CloudPath& path, json value) {
    CloudRequest request;
    request.op = op;
    request.path = path;
    request.value = std::move(value);
    request.auth.uid = kUid;
    // The deadline uses the real clock, not m_now, so a test's own clock cannot make a request
    // expire.
    request.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(30);
    return m_store.Run(request);
}

// True only when both records are written. The second is not tried after the first fails, and a
// failure of the second leaves the first in place.
bool ArenaSettlementJob::Publish(int intervalSeconds) {
    // Going through text turns what ToJson returns into the nlohmann value that Call takes.
    json record = json::parse(ArenaJobRecord{true, intervalSeconds}.ToJson().dump());
    return Call(CloudOp::Set, ArenaPaths::Job(), record).ok && Call(CloudOp::Set, TournamentPaths::Job(), record).ok;
}

bool ArenaSettlementJob::Withdraw() {
    // Setting null removes a record. As in Publish, a failed first write stops the second.
    return Call(CloudOp::Set, ArenaPaths::Job(), nullptr).ok && Call(CloudOp::Set, TournamentPaths::Job(), nullptr).ok;
}

int ArenaSettlementJob::RunOnce() {
    CloudReply ranks = Call(CloudOp::Get, ArenaPaths::Root().Child("rankDatas"));
    if (!ranks.ok || !ranks.value.is_object())
        return 0;
    // Read once for the whole run. A failed read stops the run, since no member's rank could be
    // moved; a successful read with no standings goes on.
    CloudReply standings = Call(CloudOp::Get, ArenaPaths::Root().Child("playerDatas"));
    if (!standings.ok)
        return 0;
    // Taken once, so rooms of one run are judged at the same moment.
    const DateTime now = DateTime::FromUnixMillis(m_now(), DateTimeKind::Utc);
    int settledRooms = 0;
    for (auto rankIt = ranks.value.begin(); rankIt != ranks.value.end(); ++rankIt) {
        std::optional<int> rank = KeyNumber(rankIt.key(), "Rank");
        const json& rankNode = rankIt.value();
        if (!rank || *rank < ArenaSetup::rankMin || *rank > ArenaSetup::rankMax || !rankNode.is_object()) {
            LW_LOG_WARN("ArenaVer3/rankDatas/" + rankIt.key() + ": not a rank; not settled");
            continue;
        }
        Arena::RankData::Info info;
        // A missing or unreadable info keeps the defaults of Info, and the duration check below
        // then decides on those.
        if (auto it = rankNode.find("info"); it != rankNode.end())
            info = Arena::RankData::Info::FromJson(*it, ArenaPaths::RankInfo(*rank).String()).value_or(info);
        auto rooms = rankNode.find("rooms");
        if (info.duration <= 0 || rooms == rankNode.end() || !rooms->is_object())
            continue;
        for (auto roomIt = rooms->begin(); roomIt != rooms->end(); ++roomIt) {
            std::optional<int> number = KeyNumber(roomIt.key(), "Room");
            const json& roomNode = roomIt.value();
            if (!number || !roomNode.is_object())
                continue;
            // Only an explicit false marks a room as settled; a room without the flag counts as
            // active.
            if (auto a = roomNode.find("activate"); a != roomNode.end() && *a == false)
                continue;
            Room::Info roomInfo;
            if (auto it = roomNode.find("info"); it != roomNode.end())
                roomInfo = Room::Info::FromJson(*it, ArenaPaths::RoomInfo(*rank, *number).String()).value_or(roomInfo);
            if (!ArenaSettlementDue(roomInfo.timeCreated(), info.duration, now))
                continue;

            Room room;
            if (auto entries = roomNode.find("playerDatas"); entries != roomNode.end() && entries->is_object()) {
                for (auto e = entries->begin(); e != entries->end(); ++e) {
                    // An entry left out here gets no result and moves no standing, but is still
                    // removed with the room's other entries below.
                    std::optional<ArenaScore> score = ArenaScore::Of(*e);
                    if (!score) {
                        LW_LOG_WARN(ArenaPaths::Entry(*rank, *number, e.key()).String() +
                                    ": no usable wave or time; left out of the settlement");
                        continue;
                    }
                    Room::PlayerData entry;
                    entry.id = e.key();
                    // Clamped before narrowing: 3000000000 becomes 2147483647 instead of wrapping,
                    // and -5 becomes 0.
                    entry.wave = int(std::clamp<int64_t>(score->wave, 0, INT32_MAX));
                    entry.time = score->time;
                    room.playerDatas.emplace(e.key(), std::move(entry));
                }
            }
            std::map<std::string, Room::ResultData> results = ArenaSettle(*rank, room.EntriesBestFirst(), true);

            // One atomic write: the room closed, its results, its entries gone, the standings moved.
            std::string roomPath = "rankDatas/Rank" + std::to_string(*rank) + "/rooms/Room" + std::to_string(*number);
            // The keys are paths below the arena root, where the update is applied. They go out
            // together, so a room cannot be closed without its results.
            json update = json::object();
            update[roomPath + "/activate"] = false;
            update[roomPath + "/playerDatas"] = nullptr;
            json resultMap = json::object();
            for (auto& [id, result] : results) {
                const json* standing =
                    standings.value.is_object() ? CloudValue::Find(standings.value, std::vector{id}) : nullptr;
                std::optional<Arena::PlayerData> current =
                    standing ? Arena::PlayerData::FromJson(*standing, ArenaPaths::Standing(id).String()) : std::nullopt;
                // Moves a standing only if it still names this room, so a player who has since
                // gone elsewhere keeps the newer one. The id must also form a valid path, as it
                // becomes part of an update key.
                bool names =
                    current && current->rank == *rank && current->room == *number && ArenaPaths::Standing(id).Valid();
                // Tells whoever reads the result whether the rank change is already in the
                // standing.
                result.rankApplied = names;
                if (names) {
                    // A member of Rank3/Room7 with rankPlus 1 gets rank 4, room -1 for no room,
                    // and 3 and 7 as the place where the result waits.
                    Arena::PlayerData moved{id, ArenaSetup::ClampRank(*rank + result.rankPlus), -1, *rank, *number};
                    update["playerDatas/" + id] = json::parse(moved.ToJson().dump());
                }
                resultMap[id] = json::parse(result.ToJson().dump());
            }
            // A room without usable entries is closed without a result map.
            if (!resultMap.empty())
                update[roomPath + "/resultDatas"] = std::move(resultMap);
            CloudReply wrote = Call(CloudOp::Update, ArenaPaths::Root(), std::move(update));
            // Since the write is atomic, a failed room stays active in the store and is picked up
            // again by the next run; other rooms go on.
            if (!wrote.ok) {
                LW_LOG_WARN("arena: settling " + roomPath + " failed: " + wrote.message);
                continue;
            }
            ++settledRooms;
            EventLog::Record("arena_settled",
                             {{"rank", *rank}, {"room", *number}, {"members", int(results.size())}, {"by", "server"}});
            if (m_verbose)
                std::fprintf(stderr, "arena: settled Rank%d/Room%d: %zu members\n", *rank, *number, results.size());
        }
    }
    return settledRooms;
}

} // namespace lw
