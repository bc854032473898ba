/*
 * Runs the arena over the cloud database: posting a score to a room, settling a finished room, and
 * collecting the player's result and new rank. The public calls chain small asynchronous steps,
 * each started from the callback of the one before, through helpers that check the path, drive the
 * busy overlay and keep the operation's handle. Where several devices can compete for a node, a
 * transaction picks one winner. A collected result is kept in the preferences until both the
 * reward and the rank write are done, so that an interrupted collection can resume.
 */
#include "online/ArenaAPI.h"

#include "data/GameDatas.h"
#include "data/JsonParse.h"
#include "platform/EventLog.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/PrefStore.h"
#include "shell/GameLayout.h"
#include "shell/LanguageManager.h"

#include <array>
#include <memory>

namespace lw {
namespace {

using Room = Arena::RankData::Room;
using Entry = Room::PlayerData;
using Result = Room::ResultData;

// One handle per kind of operation, so that CancelAllProcess can stop them.
enum class ArenaOp {
    checkServer,
    checkJob,
    postData,
    getData,
    getPlayerData,
    pushPlayerData,
    getRankInfo,
    getRoom,
    getRoomInfo,
    deactivateRoom,
    changeLastRoom,
    changeRoomInfo,
    pushResult,
    getResult,
    deleteDatas,
    networkTime,
    // Not an operation: it gives the size of the handle array, so it has to stay last.
    count,
};

std::array<CloudOperation, size_t(ArenaOp::count)>& ArenaHandles() {
    static std::array<CloudOperation, size_t(ArenaOp::count)> handles;
    return handles;
}

// A newer operation takes over the slot of an older one of the same kind, so CancelAllProcess
// reaches the latest of each kind. Operations that must be stopped independently need kinds of
// their own.
void ArenaKeep(ArenaOp kind, CloudOperation handle) {
    ArenaHandles()[size_t(kind)] = std::move(handle);
}

// The busy overlay, where the scene has one (the battle's scene may not).
void ArenaBusy(bool shown) {
    if (GameLayout::Instance())
        GameLayout::ShowProcess(shown);
}

// A read's outcome: `ok` false when the read failed; `value` null when the
// node holds nothing.
struct ArenaNode {
    bool ok = false;
    nlohmann::json value;
};
using NodeFn = std::function<void(ArenaNode)>;

// An unusable path is answered with a failed node before this returns, so `done` can run inside
// the call. Otherwise the overlay goes up before the request and comes down before `done`, which
// is then free to start the next step and raise it again. `done` is called without a test, so it
// must be set.
void ArenaGet(ArenaOp kind, const CloudPath& path, bool busy, NodeFn done, CancelToken token) {
    if (!path.Valid()) {
        LW_LOG_WARN("arena: refused an unusable path (" + path.Error() + ")");
        done(ArenaNode{});
        return;
    }
    if (busy)
        ArenaBusy(true);
    ArenaKeep(kind, CloudDatabaseManager::DownloadDatabase(
                        path,
                        [busy, done = std::move(done)](const CloudSnapshot* s) {
                            if (busy)
                                ArenaBusy(false);
                            // A null snapshot and one that is not ok both count as failures.
                            // Passing on the value of the second could make a failed read look
                            // like an empty node, which callers take as a real answer.
                            if (!s || !s->ok) {
                                done(ArenaNode{});
                                return;
                            }
                            done(ArenaNode{true, s->value});
                        },
                        token));
}

// Overwrites the node without looking at what is stored. Where the old value has to decide,
// ArenaTransact is used instead.
void ArenaSet(ArenaOp kind, const CloudPath& path, nlohmann::json value, ArenaAPI::DoneFn done, CancelToken token) {
    if (!path.Valid()) {
        LW_LOG_WARN("arena: refused an unusable path (" + path.Error() + ")");
        done(false);
        return;
    }
    ArenaBusy(true);
    ArenaKeep(kind, CloudDatabaseManager::UploadDatabase(
                        path, std::move(value),
                        [done = std::move(done)](bool success) {
                            ArenaBusy(false);
                            done(success);
                        },
                        token));
}

// A transaction under the busy overlay; `done` gets (success, committed).
void ArenaTransact(ArenaOp kind, const CloudPath& path, CloudDatabaseManager::UpdateFn update,
                   CloudDatabaseManager::TransactionFn done, CancelToken token) {
    if (!path.Valid()) {
        LW_LOG_WARN("arena: refused an unusable path (" + path.Error() + ")");
        done(false, false);
        return;
    }
    // `success` and `committed` are passed on separately, because an update that aborts on purpose
    // is no failure. ArenaClaimed asks for both, while ArenaPostInto answers with `success` alone.
    ArenaBusy(true);
    ArenaKeep(kind, CloudDatabaseManager::RunTransaction(
                        path, std::move(update),
                        [done = std::move(done)](bool success, bool committed) {
                            ArenaBusy(false);
                            done(success, committed);
                        },
                        token));
}

// A record read from `path`: none when the read failed or the node holds
// nothing; else what `parse(value, place)` makes of it.
template <class T, class Parse>
void ArenaReadRecord(ArenaOp kind, const CloudPath& path, std::function<void(std::optional<T>)> callback,
                     CancelToken token, Parse parse) {
    // Failed and empty reads are merged into one answer here. Callers that must tell them apart
    // use ArenaGet or ArenaReadRoom. The parser gets the path's text as its `place`.
    ArenaGet(
        kind, path, true,
        [path, parse, callback = std::move(callback)](ArenaNode node) {
            if (!callback)
                return;
            if (!node.ok || node.value.is_null()) {
                callback(std::nullopt);
                return;
            }
            callback(parse(node.value, path.String()));
        },
        token);
}

// A claim: the node set to `value` only while it holds nothing; `done` gets
// (success, committed).
void ArenaSetIfEmpty(ArenaOp kind, const CloudPath& path, nlohmann::json value,
                     CloudDatabaseManager::TransactionFn done, CancelToken token) {
    ArenaTransact(
        kind, path,
        [value](nlohmann::json& data) {
            // Null means that the node is empty, so the first caller's value goes in and later
            // callers leave it untouched. The captured value is copied and not moved, so it stays
            // whole should the update run more than once.
            if (!data.is_null())
                return CloudUpdate::Abort;
            data = value;
            return CloudUpdate::Commit;
        },
        std::move(done), token);
}

// The answer of a claim: true only for the call that made it.
CloudDatabaseManager::TransactionFn ArenaClaimed(ArenaAPI::DoneFn callback) {
    // Success without a commit means that somebody else got there first, and it counts as false
    // just like a failed call.
    return [callback = std::move(callback)](bool success, bool committed) {
        if (callback)
            callback(success && committed);
    };
}

std::string ArenaPlace(const CloudPath& path) {
    return path.String();
}

// Rooms are dated and ended by the database's clock, because the clocks of devices differ. Callers
// give up when it is unknown instead of using the device's time, which could end a room too early
// or too late.
std::optional<DateTime> ArenaSharedNow(const char* what) {
    std::optional<DateTime> now = ArenaAPI::NetworkNow();
    if (!now)
        LW_LOG_WARN(std::string("arena: no cloud time; ") + what + " waits for the connection");
    return now;
}

void ArenaLogPosted(int rank, int room, int wave, bool written) {
    // `written` is false also when a stored entry was at least as good and was left in place.
    EventLog::Record("arena_posted", {{"rank", rank}, {"room", room}, {"wave", wave}, {"written", written}});
}

// The kept collection: a result taken whose rank change or reward is not yet applied.
struct ArenaPending {
    // The player the result belongs to. It is compared with the current id before the collection
    // is resumed, so that another player on the same device does not receive it.
    std::string id;
    ArenaCollected collected;
};

// A text that is not an object, or whose result does not parse, is deleted so that it is not met
// again. Faults in the other fields are logged and the record is still used.
std::optional<ArenaPending> ArenaLoadPending() {
    std::string text = Prefs().GetString(ArenaAPI::kPendingKey);
    if (text.empty())
        return std::nullopt;
    nlohmann::json j = ParseOutsideJson(text);
    std::vector<JsonFault> faults;
    JsonReader r(j, faults);
    ArenaPending p;
    const nlohmann::json* result = r.Object("result");
    std::optional<Result> parsed = result ? Result::FromJson(*result, ArenaAPI::kPendingKey) : std::nullopt;
    if (!j.is_object() || !parsed) {
        LW_LOG_WARN(std::string(ArenaAPI::kPendingKey) + ": not a kept result; dropped");
        Prefs().DeleteKey(ArenaAPI::kPendingKey);
        return std::nullopt;
    }
    p.collected.result = *parsed;
    r.Text("id", p.id);
    r.Whole("room", p.collected.room, -1, INT32_MAX);
    r.Whole("newRank", p.collected.newRank, ArenaSetup::rankMin, ArenaSetup::rankMax);
    // The store holds whether the reward was granted, memory holds the opposite, whether it is
    // due. This starts false, so a flag that is not read leaves the reward due.
    bool granted = false;
    r.Bool("rewardGranted", granted);
    r.Bool("rankWritten", p.collected.rankWritten);
    p.collected.rewardDue = !granted;
    if (!faults.empty())
        LW_LOG_WARN(JsonFaultsText(faults, ArenaAPI::kPendingKey));
    return p;
}

void ArenaStorePending(const ArenaPending& p) {
    // The record is needed while either half is open. With the reward granted and the rank not yet
    // written it is stored, so that the write can be repeated without granting the reward again;
    // only when both are done is the key deleted.
    if (!p.collected.rewardDue && p.collected.rankWritten) {
        Prefs().DeleteKey(ArenaAPI::kPendingKey);
        return;
    }
    nlohmann::ordered_json j{{"id", p.id},
                             {"room", p.collected.room},
                             {"newRank", p.collected.newRank},
                             {"result", p.collected.result.ToJson()},
                             {"rewardGranted", !p.collected.rewardDue},
                             {"rankWritten", p.collected.rankWritten}};
    Prefs().SetString(ArenaAPI::kPendingKey, j.dump());
}

// Writes the standing of a kept collection (up to `tries` times), keeps the
// outcome and answers the collection.
void ArenaWriteCollected(ArenaPending pending, int tries, std::function<void(std::optional<ArenaCollected>)> done,
                         CancelToken token) {
    // Just the reward can be open here, so no cloud write is needed.
    if (pending.collected.rankWritten) {
        done(pending.collected);
        return;
    }
    // Room -1 puts the player in no room of the new rank, so that the next post joins one there.
    ArenaAPI::PushPlayerData(
        pending.id, pending.collected.newRank, -1,
        [pending, tries, done = std::move(done), token](bool ok) mutable {
            // `tries` includes the attempt that has just failed: starting with 3, two more can
            // follow, and the failure that arrives with 1 falls through to the log below.
            if (!ok && tries > 1) {
                ArenaWriteCollected(std::move(pending), tries - 1, std::move(done), token);
                return;
            }
            if (ok) {
                // The reward may have been granted meanwhile (it is granted in the answer).
                if (std::optional<ArenaPending> now = ArenaLoadPending(); now && now->id == pending.id)
                    pending.collected.rewardDue = now->collected.rewardDue;
                pending.collected.rankWritten = true;
                ArenaStorePending(pending);
            } else {
                LW_LOG_WARN("arena: the new rank is not written yet; it is kept and written on the next visit");
            }
            // The collection is answered even when the rank write failed, so the reward need not
            // wait for it; `rankWritten` tells the caller which case it is.
            done(pending.collected);
        },
        token);
}

// Settlement steps 7 to 9 for a room whose claim this client holds (or that
// was left half settled): results set if absent, then the entries removed.
void ArenaFinishSettlement(int rank, int roomNumber, Room room, ArenaAPI::DoneFn done, CancelToken token) {
    std::vector<Entry> bestFirst = room.EntriesBestFirst();
    int members = int(bestFirst.size());
    // The results are written before the entries are deleted. A stop in between leaves the results
    // in place, whereas the other order could lose the entries they are worked out from.
    ArenaAPI::PushResult(
        rank, roomNumber, ArenaSettle(rank, bestFirst, false),
        [rank, roomNumber, members, done = std::move(done), token](bool wrote) {
            // PushResult answers true only to the first writer, so of two clients finishing the
            // same half settled room just one goes on to delete and record.
            if (!wrote) {
                done(false);
                return;
            }
            ArenaBusy(true);
            ArenaKeep(ArenaOp::deleteDatas,
                      CloudDatabaseManager::DeleteDatabase(
                          ArenaPaths::Entries(rank, roomNumber),
                          [rank, roomNumber, members, done](bool removed) {
                              ArenaBusy(false);
                              // Recorded even when the deletion failed, because the results are
                              // already in place. The answer below still reports the deletion.
                              EventLog::Record(
                                  "arena_settled",
                                  {{"rank", rank}, {"room", roomNumber}, {"members", members}, {"by", "client"}});
                              done(removed);
                          },
                          token));
        },
        token);
}

// A standing that names a settled room without a result for the player goes
// back to no room of its rank; only while it still names that room, so that
// a collection on another device that wrote the new rank meanwhile stands.
void ArenaResetStanding(std::string player, const Arena::PlayerData& seen,
                        std::function<void(std::optional<ArenaCollected>)> done, CancelToken token) {
    // Going through text turns whatever ToJson returns into the plain nlohmann::json that the
    // transaction works on.
    nlohmann::json reset = nlohmann::json::parse(Arena::PlayerData{player, seen.rank, -1}.ToJson().dump());
    int64_t room = seen.room, settledRoom = seen.settledRoom;
    ArenaTransact(
        ArenaOp::pushPlayerData, ArenaPaths::Standing(player),
        [reset, room, settledRoom](nlohmann::json& data) {
            // Both start at -1, the value for no room, so a stored record that lacks "settledRoom"
            // matches a standing that was read without one.
            int64_t storedRoom = -1, storedSettled = -1;
            if (data.is_object()) {
                if (auto it = data.find("room"); it != data.end())
                    json_value::Whole(*it, storedRoom, INT64_MIN, INT64_MAX);
                if (auto it = data.find("settledRoom"); it != data.end())
                    json_value::Whole(*it, storedSettled, INT64_MIN, INT64_MAX);
            }
            // Example: room 7 was seen here, and another device has since stored its new rank with
            // room -1. 7 is not -1, so the update aborts and the newer standing stays.
            if (storedRoom != room || storedSettled != settledRoom)
                return CloudUpdate::Abort;
            data = reset;
            return CloudUpdate::Commit;
        },
        [done = std::move(done)](bool, bool committed) {
            if (committed)
                LW_LOG_INFO("arena: the settled room holds no result for the player; back to no room");
            // Nothing was collected, whether the standing was reset or not, so the answer is none
            // in both cases.
            done(std::nullopt);
        },
        token);
}

void ArenaReadRoom(int rank, int room, NodeFn done, CancelToken token) {
    // Hands on the raw node and not a parsed room, because its callers tell a failed read from an
    // empty node and some look at single fields such as "activate".
    ArenaGet(ArenaOp::getRoom, ArenaPaths::Room(rank, room), true, std::move(done), token);
}

// Step 5 of posting: the entry stands in (rank, room) when it is better than
// the stored one; by transaction, so that two devices keep the better entry.
void ArenaPostInto(Entry entry, int rank, int room, ArenaAPI::DoneFn done, CancelToken token) {
    CloudPath path = ArenaPaths::Entry(rank, room, entry.id);
    nlohmann::json value = nlohmann::json::parse(entry.ToJson().dump());
    int64_t wave = entry.wave, time = entry.time;
    ArenaTransact(
        ArenaOp::postData, path,
        [value, wave, time](nlohmann::json& data) {
            // The higher wave wins, and on equal waves the longer time. Against a stored wave 12
            // with time 300, a new 12 with 300 or 11 with 900 aborts, while 12 with 301 or 13 with
            // 10 is written. A node that holds no readable score is overwritten.
            if (std::optional<ArenaScore> stored = ArenaScore::Of(data))
                if (stored->wave > wave || (stored->wave == wave && stored->time >= time))
                    return CloudUpdate::Abort;
            data = value;
            return CloudUpdate::Commit;
        },
        [rank, room, wave = entry.wave, done = std::move(done)](bool success, bool committed) {
            LW_LOG_INFO(std::string("arena: post data... ") + (success ? "True" : "False"));
            ArenaLogPosted(rank, room, wave, committed);
            // The answer is `success` and not `committed`, so a post that lost to a better stored
            // entry still counts as done.
            done(success);
        },
        token);
}

// Places a player who is in no room. The rank's last room is taken when it can be joined and its
// period still runs, otherwise a room is created. The chain is rank info, room, perhaps a new
// room, standing, entry, and a failure at any step answers false and ends it.
void ArenaJoinAndPost(Entry entry, Arena::PlayerData standing, int map, ArenaAPI::DoneFn done, CancelToken token) {
    int rank = standing.rank;
    ArenaAPI::GetRankInfo(
        rank,
        [entry = std::move(entry), rank, map, done = std::move(done),
         token](std::optional<Arena::RankData::Info> info) {
            if (!info) {
                done(false);
                return;
            }
            int last = info->lastRoom;
            int duration = info->duration;
            ArenaReadRoom(
                rank, last,
                [entry, rank, last, duration, map, done, token](ArenaNode node) {
                    std::optional<DateTime> now = ArenaSharedNow("joining a room");
                    if (!node.ok || !now) {
                        done(false);
                        return;
                    }
                    auto join = [entry, rank, done, token](int number) {
                        // The standing is written before the entry. If the entry then fails, the
                        // next post finds this room through the standing and tries again there.
                        // The other way round, an entry could stand in a room that the player's
                        // standing does not name.
                        ArenaAPI::PushPlayerData(
                            entry.id, rank, number,
                            [entry, rank, number, done, token](bool ok) {
                                if (!ok) {
                                    done(false);
                                    return;
                                }
                                ArenaPostInto(entry, rank, number, done, token);
                            },
                            token);
                    };
                    std::optional<Room> room;
                    if (!node.value.is_null())
                        room = Room::FromJson(node.value, ArenaPlace(ArenaPaths::Room(rank, last)));
                    if (room && room->avaiable() && !ArenaPeriodOver(room->info.timeCreated(), duration, *now)) {
                        join(last);
                        return;
                    }
                    // When no room could be read under the last number, that number itself is
                    // filled; when the room there cannot be joined, the next one is used. With 4
                    // as the last number, an empty node gives 4, and a room that is over gives 5.
                    int number = room ? last + 1 : last;
                    ArenaAPI::CreateRoom(
                        rank, number, map,
                        [join, number, done](bool created) {
                            if (!created) {
                                done(false);
                                return;
                            }
                            join(number);
                        },
                        token);
                },
                token);
        },
        token);
}

} // namespace

std::string ArenaAPI::id() {
    // An empty text stands for no player id. Posting, settling and collecting stop on it before
    // any cloud call.
    return GameDatas::playerID().value_or("");
}

// Only a stored boolean true counts as open. A failed read, an empty node and a value of another
// type all give false. The overlay stays down during this check.
void ArenaAPI::CheckServer(DoneFn callback, CancelToken token) {
    ArenaGet(
        ArenaOp::checkServer, ArenaPaths::Activate(), false,
        [callback = std::move(callback)](ArenaNode node) {
            if (callback)
                callback(node.ok && node.value.is_boolean() && node.value.get<bool>());
        },
        token);
}

// There are three answers: none when the read failed, false when no job is recorded or the
// recorded one is not running, true otherwise. A client settles rooms only on a definite false, so
// an unclear state keeps it out.
void ArenaAPI::CheckJob(std::function<void(std::optional<bool>)> callback, CancelToken token) {
    ArenaGet(
        ArenaOp::checkJob, ArenaPaths::Job(), false,
        [callback = std::move(callback)](ArenaNode node) {
            if (!callback)
                return;
            if (!node.ok) {
                callback(std::nullopt);
                return;
            }
            if (node.value.is_null()) {
                callback(false);
                return;
            }
            std::optional<ArenaJobRecord> job = ArenaJobRecord::FromJson(node.value, ArenaPaths::Job().String());
            // A record that does not read still says somebody keeps one: the clients stay out.
            callback(!job || job->running);
        },
        token);
}

void ArenaAPI::GetPlayerData(std::string id, std::function<void(std::optional<Arena::PlayerData>)> callback,
                             CancelToken token) {
    CloudPath path = ArenaPaths::Standing(id);
    ArenaGet(
        ArenaOp::getPlayerData, path, true,
        [path, callback = std::move(callback)](ArenaNode node) {
            if (!callback)
                return;
            if (!node.ok) {
                callback(std::nullopt);
                return;
            }
            if (node.value.is_null()) {
                // Nothing stored is answered with a default standing and not with none, so that a
                // new player can be told from a failed read.
                callback(Arena::PlayerData{});
                return;
            }
            callback(Arena::PlayerData::FromJson(node.value, path.String()));
        },
        token);
}

void ArenaAPI::PushPlayerData(std::string id, int rank, int room, DoneFn callback, CancelToken token) {
    // Built first, because `id` is moved away in the next statement.
    CloudPath path = ArenaPaths::Standing(id);
    // The rank is brought into the arena's range and any negative room becomes -1. The record is
    // written whole, so whatever stood there before is replaced and not merged.
    Arena::PlayerData standing{std::move(id), ArenaSetup::ClampRank(rank), room < 0 ? -1 : room};
    ArenaSet(
        ArenaOp::pushPlayerData, path, nlohmann::json::parse(standing.ToJson().dump()),
        [callback = std::move(callback)](bool ok) {
            if (callback)
                callback(ok);
        },
        token);
}

void ArenaAPI::GetRankInfo(int rank, std::function<void(std::optional<Arena::RankData::Info>)> callback,
                           CancelToken token) {
    ArenaReadRecord(
        ArenaOp::getRankInfo, ArenaPaths::RankInfo(rank), std::move(callback), token,
        [](const nlohmann::json& v, const std::string& place) { return Arena::RankData::Info::FromJson(v, place); });
}

void ArenaAPI::GetRoom(int rank, int room, std::function<void(std::optional<Room>)> callback, CancelToken token,
                       int maxWave) {
    // `maxWave` is handed through to the parser unchanged.
    ArenaReadRecord(
        ArenaOp::getRoom, ArenaPaths::Room(rank, room), std::move(callback), token,
        [maxWave](const nlohmann::json& v, const std::string& place) { return Room::FromJson(v, place, maxWave); });
}

void ArenaAPI::GetRoomInfo(int rank, int room, std::function<void(std::optional<Room::Info>)> callback,
                           CancelToken token) {
    ArenaReadRecord(ArenaOp::getRoomInfo, ArenaPaths::RoomInfo(rank, room), std::move(callback), token,
                    [](const nlohmann::json& v, const std::string& place) { return Room::Info::FromJson(v, place); });
}

void ArenaAPI::GetData(std::string id, int rank, int room, std::function<void(std::optional<Entry>)> callback,
                       CancelToken token) {
    ArenaReadRecord(ArenaOp::getData, ArenaPaths::Entry(rank, room, id), std::move(callback), token,
                    [](const nlohmann::json& v, const std::string& place) { return Entry::FromJson(v, place); });
}

void ArenaAPI::DeactivateRoom(int rank, int room, DoneFn callback, CancelToken token) {
    // This is the claim to settle the room. False goes in only while nothing is stored under
    // "activate", so of several clients that try at once a single one gets true, and the room
    // counts as closed from then on.
    ArenaSetIfEmpty(ArenaOp::deactivateRoom, ArenaPaths::RoomActivate(rank, room), false,
                    ArenaClaimed(std::move(callback)), token);
}

// Works in two transactions: the rank's last room number is raised first, then the room's info is
// filled in if it is still empty. Both tolerate another client doing the same, so callers that ask
// for the same number end up sharing one room.
void ArenaAPI::CreateRoom(int rank, int room, int map, DoneFn callback, CancelToken token) {
    std::optional<DateTime> now = ArenaSharedNow("creating a room");
    if (!now || room < 0) {
        if (callback)
            callback(false);
        return;
    }
    Room::Info info;
    info.map = map;
    info.SetTimeCreated(*now);
    nlohmann::json infoValue = nlohmann::json::parse(info.ToJson().dump());
    int64_t number = room;
    ArenaTransact(
        ArenaOp::changeLastRoom, ArenaPaths::LastRoom(rank),
        [number](nlohmann::json& data) {
            // The number only rises. With 5 stored, a late request for 4 or 5 aborts and one for 6
            // is written. A value that does not read as a whole number is replaced.
            int64_t stored = 0;
            if (json_value::Whole(data, stored, INT64_MIN, INT64_MAX) && stored >= number)
                return CloudUpdate::Abort;
            data = number;
            return CloudUpdate::Commit;
        },
        [rank, room, infoValue, callback = std::move(callback), token](bool success, bool) {
            // The commit flag is ignored: an abort means that the number already stands at this
            // room or past it, and just the info remains to be done.
            if (!success) {
                if (callback)
                    callback(false);
                return;
            }
            ArenaSetIfEmpty(
                ArenaOp::changeRoomInfo, ArenaPaths::RoomInfo(rank, room), infoValue,
                [callback](bool created, bool) {
                    // `created` is the success of the call, not the commit. If another client
                    // filled the info first, the room exists all the same and this caller may join
                    // it.
                    if (callback)
                        callback(created);
                },
                token);
        },
        token);
}

void ArenaAPI::PushResult(int rank, int room, std::map<std::string, Result> results, DoneFn callback,
                          CancelToken token) {
    nlohmann::json value = nlohmann::json::object();
    for (const auto& [key, result] : results)
        value[key] = nlohmann::json::parse(result.ToJson().dump());
    // All results go in as one value and only into an empty node. A second settler therefore
    // cannot mix its results with the first one's, and gets false.
    ArenaSetIfEmpty(ArenaOp::pushResult, ArenaPaths::Results(rank, room), std::move(value),
                    ArenaClaimed(std::move(callback)), token);
}

void ArenaAPI::PostData(Entry entry, int map, DoneFn callback, CancelToken token, int maxWave) {
    // Wrapped once, so that the steps below can answer without testing for an empty callback each
    // time.
    DoneFn done = [callback = std::move(callback)](bool ok) {
        if (callback)
            callback(ok);
    };
    std::string player = id();
    // A negative `maxWave` means no upper limit; with 50, wave 50 is posted and 51 is refused. A
    // missing player id is refused without a log line, unlike a bad entry.
    if (player.empty() || entry.time < 0 || entry.wave < 0 || (maxWave >= 0 && entry.wave > maxWave)) {
        if (!player.empty())
            LW_LOG_WARN("arena: an entry of wave " + std::to_string(entry.wave) + " and time " +
                        ArenaTimeSpan::Format(entry.time) + " is not posted");
        done(false);
        return;
    }
    // Whatever id the caller put into the entry is replaced, so an entry is posted under the own
    // player id.
    entry.id = player;
    GetPlayerData(
        player,
        [entry = std::move(entry), map, done, token](std::optional<Arena::PlayerData> standing) mutable {
            if (!standing) {
                done(false);
                return;
            }
            // A result waits in a settled room: collected first.
            if (standing->settledRoom >= 0) {
                done(false);
                return;
            }
            // Without a room the player joins one first; with a room, the entry goes there as long
            // as that room is open.
            if (standing->room < 0) {
                ArenaJoinAndPost(std::move(entry), *standing, map, done, token);
                return;
            }
            int rank = standing->rank, room = standing->room;
            ArenaReadRoom(
                rank, room,
                [entry = std::move(entry), rank, room, done, token](ArenaNode node) {
                    // A missing "activate" counts as active: an object without that key is open,
                    // and one holding false is closed. A failed or empty read is not active
                    // either, so nothing is posted to a room that could not be confirmed.
                    bool active = node.ok && node.value.is_object() &&
                                  !(node.value.contains("activate") && node.value["activate"] == false);
                    if (!active) {
                        done(false);
                        return;
                    }
                    ArenaPostInto(entry, rank, room, done, token);
                },
                token);
        },
        token);
}

// Posts straight into the given room. Neither the player's standing nor the room's state is read,
// and there is no wave limit, so the caller must have made sure that the room is the right one.
void ArenaAPI::PostData(Entry entry, int rank, int room, DoneFn callback, CancelToken token) {
    std::string player = id();
    if (player.empty() || entry.time < 0) {
        if (callback)
            callback(false);
        return;
    }
    entry.id = player;
    ArenaPostInto(
        std::move(entry), rank, room,
        [callback = std::move(callback)](bool ok) {
            if (callback)
                callback(ok);
        },
        token);
}

void ArenaAPI::GetRoomCurrent(std::function<void(ArenaRoomCurrent)> callback, CancelToken token, int maxWave) {
    // One failed answer is prepared up front and copied into each step, so that every early end
    // reports the same thing. `callback` is called without a test here and must be set.
    ArenaRoomCurrent failed;
    failed.ok = false;
    std::string player = id();
    if (player.empty()) {
        callback(failed);
        return;
    }
    GetPlayerData(
        player,
        [callback = std::move(callback), token, maxWave, failed](std::optional<Arena::PlayerData> standing) {
            if (!standing) {
                callback(failed);
                return;
            }
            if (standing->room < 0) {
                // A player in no room gets an empty room dated now, with a duration of 24. The
                // device's clock may step in for the missing cloud time here, because nothing is
                // written to the database.
                ArenaRoomCurrent current{standing->rank, -1, 24, Room{}};
                current.data->info.SetTimeCreated(NetworkNow().value_or(DateTime::UtcNow()));
                callback(std::move(current));
                return;
            }
            int rank = standing->rank, room = standing->room;
            ArenaReadRoom(
                rank, room,
                [callback, token, rank, room, maxWave, failed](ArenaNode node) {
                    if (!node.ok) {
                        callback(failed);
                        return;
                    }
                    // Stays unset when the node is empty. The answer is then a room without data
                    // and not a failure, so the caller can tell a room that is gone from a lost
                    // connection.
                    std::optional<Room> data;
                    if (!node.value.is_null())
                        data = Room::FromJson(node.value, ArenaPaths::Room(rank, room).String(), maxWave);
                    GetRankInfo(
                        rank,
                        [callback, rank, room, data, failed](std::optional<Arena::RankData::Info> info) {
                            if (!info) {
                                callback(failed);
                                return;
                            }
                            callback(ArenaRoomCurrent{rank, room, info->duration, data});
                        },
                        token);
                },
                token);
        },
        token);
}

// Settles the player's current room when its time has come and no job is recorded as running. The
// order is job, standing, rank info, room, claim, fresh read, results, removal of the entries. A
// step that cannot be confirmed answers false, and true is given only to the client that carried
// the settlement through to the end.
void ArenaAPI::CaculateAndCleanCurrentRoom(DoneFn callback, CancelToken token) {
    DoneFn done = [callback = std::move(callback)](bool ok) {
        if (callback)
            callback(ok);
    };
    std::string player = id();
    if (player.empty()) {
        done(false);
        return;
    }
    CheckJob(
        [player, done, token](std::optional<bool> jobRuns) {
            // An unknown state is treated like a running job, so that a failed read does not bring
            // a client in beside the job.
            if (!jobRuns || *jobRuns) {
                done(false);
                return;
            }
            GetPlayerData(
                player,
                [done, token](std::optional<Arena::PlayerData> standing) {
                    if (!standing || standing->room < 0) {
                        done(false);
                        return;
                    }
                    int rank = standing->rank, number = standing->room;
                    GetRankInfo(
                        rank,
                        [rank, number, done, token](std::optional<Arena::RankData::Info> info) {
                            // A period of zero or less has no usable end, so such a rank is not
                            // settled by the client.
                            if (!info || info->duration <= 0) {
                                done(false);
                                return;
                            }
                            int duration = info->duration;
                            GetRoom(
                                rank, number,
                                [rank, number, duration, done, token](std::optional<Room> room) {
                                    std::optional<DateTime> now = ArenaSharedNow("settling a room");
                                    if (!room || !now ||
                                        !ArenaSettlementDue(room->info.timeCreated(), duration, *now)) {
                                        done(false);
                                        return;
                                    }
                                    // A closed room with entries and no results stopped between
                                    // the claim and PushResult. If results are already there, or
                                    // there are no entries, this call has nothing left to work out
                                    // and leaves the room alone.
                                    if (!room->activate) {
                                        // Left half settled by a claimant that stopped: finished here.
                                        if (room->resultDatas.empty() && !room->playerDatas.empty())
                                            ArenaFinishSettlement(rank, number, std::move(*room), done, token);
                                        else
                                            done(false);
                                        return;
                                    }
                                    // From here a single client goes on, as the others get false
                                    // from the same claim. The room is claimed before the final
                                    // read because an entry may have been posted since the first
                                    // one.
                                    DeactivateRoom(
                                        rank, number,
                                        [rank, number, done, token](bool claimed) {
                                            if (!claimed) {
                                                done(false);
                                                return;
                                            }
                                            // The entries as they stand now that nobody can join.
                                            GetRoom(
                                                rank, number,
                                                [rank, number, done, token](std::optional<Room> settled) {
                                                    if (!settled) {
                                                        done(false);
                                                        return;
                                                    }
                                                    ArenaFinishSettlement(rank, number, std::move(*settled), done,
                                                                          token);
                                                },
                                                token);
                                        },
                                        token);
                                },
                                token);
                        },
                        token);
                },
                token);
        },
        token);
}

// Takes the player's result out of the settled room, keeps it on the device and then writes the
// new rank. The answer is none when there is nothing to collect or a step failed, so a caller
// cannot tell those two apart by it.
void ArenaAPI::CaculateRewardAndRank(std::function<void(std::optional<ArenaCollected>)> callback, CancelToken token) {
    std::function<void(std::optional<ArenaCollected>)> done = [callback = std::move(callback)](auto collected) {
        if (callback)
            callback(std::move(collected));
    };
    std::string player = id();
    if (player.empty()) {
        done(std::nullopt);
        return;
    }
    // A collection left open earlier is finished first. The preferences hold one record, so
    // storing a new one now would overwrite a reward or rank change that is still due.
    if (std::optional<ArenaPending> pending = ArenaLoadPending(); pending && pending->id == player) {
        ArenaWriteCollected(std::move(*pending), kStandingWrites, done, token);
        return;
    }
    GetPlayerData(
        player,
        [player, done, token](std::optional<Arena::PlayerData> standing) {
            if (!standing) {
                done(std::nullopt);
                return;
            }
            // When the settlement is already applied to the standing, the old room is named by
            // `settledRank` and `settledRoom`; otherwise the current pair names it. With
            // settledRank 2 and settledRoom 6, the result is looked up in rank 2, room 6, whatever
            // the current rank is.
            bool applied = standing->settledRoom >= 0;
            int rank = applied ? standing->settledRank : standing->rank;
            int room = applied ? standing->settledRoom : standing->room;
            if (room < 0) {
                done(std::nullopt);
                return;
            }
            // Carries the value seen by the update to the completion handler, which itself gets
            // just two flags. It is shared because both closures need the same object after this
            // function has returned.
            auto taken = std::make_shared<nlohmann::json>();
            ArenaTransact(
                ArenaOp::getResult, ArenaPaths::Result(rank, room, player),
                [taken](nlohmann::json& data) {
                    *taken = data;
                    if (data.is_null())
                        return CloudUpdate::Abort;
                    // The result is read and removed in one transaction, so it can be taken once.
                    // A second device finds null and aborts.
                    data = nullptr;
                    return CloudUpdate::Commit;
                },
                [player, standing = *standing, rank, room, taken, done, token](bool, bool committed) {
                    if (committed && !taken->is_null()) {
                        std::optional<Result> result =
                            Result::FromJson(*taken, ArenaPaths::Result(rank, room, player).String());
                        if (!result) {
                            done(std::nullopt);
                            return;
                        }
                        ArenaPending pending{player, {}};
                        pending.collected.result = *result;
                        pending.collected.room = room;
                        // With `rankApplied` the standing already holds the new rank, and adding
                        // the change again would count it twice. Otherwise rank 3 with a
                        // `rankPlus` of 1 gives 4, as far as the arena's range allows.
                        pending.collected.newRank = result->rankApplied
                                                        ? standing.rank
                                                        : ArenaSetup::ClampRank(result->rank + result->rankPlus);
                        // Kept before the cloud write starts. The result is already gone from the
                        // database, so this copy is what lets a later visit finish the job if the
                        // game stops now.
                        ArenaStorePending(pending);
                        EventLog::Record("arena_collected", {{"rank", result->rank},
                                                             {"room", room},
                                                             {"top", result->top},
                                                             {"rankPlus", result->rankPlus}});
                        ArenaWriteCollected(std::move(pending), kStandingWrites, done, token);
                        return;
                    }
                    if (committed || !taken->is_null()) {
                        // The take did not go through: nothing is applied.
                        done(std::nullopt);
                        return;
                    }
                    // Nothing to take: a settled room without a result for
                    // the player leaves them in no room of their rank.
                    ArenaReadRoom(
                        rank, room,
                        [player, standing, done, token](ArenaNode node) {
                            // Closed and without entries means that the settlement is through and
                            // no result will follow. While entries remain, the results may still
                            // be on their way, so the standing is left as it is. A room that no
                            // longer exists is treated like a finished one.
                            bool settled = node.ok && node.value.is_object() && node.value.contains("activate") &&
                                           node.value["activate"] == false && !node.value.contains("playerDatas");
                            bool gone = node.ok && node.value.is_null();
                            if (!settled && !gone) {
                                done(std::nullopt);
                                return;
                            }
                            ArenaResetStanding(player, standing, done, token);
                        },
                        token);
                },
                token);
        },
        token);
}

// To be called once the reward has been handed out. Only a kept record with the same result and
// room is marked, so a late report about another collection changes nothing. If the rank is
// written too, storing the record deletes it.
void ArenaAPI::RewardGranted(const ArenaCollected& collected) {
    std::optional<ArenaPending> pending = ArenaLoadPending();
    if (!pending || pending->collected.result != collected.result || pending->collected.room != collected.room)
        return;
    pending->collected.rewardDue = false;
    ArenaStorePending(*pending);
}

// Reads the preferences and makes no cloud call. A record that belongs to another player is not
// shown, but it stays stored.
std::optional<ArenaCollected> ArenaAPI::PendingResult() {
    std::optional<ArenaPending> pending = ArenaLoadPending();
    if (!pending || pending->id != id())
        return std::nullopt;
    return pending->collected;
}

std::string ArenaAPI::GetRankTex(int rank) {
    // Rank 3, for example, looks up the text "rank_name_3".
    return LanguageManager::GetText("rank_name_" + std::to_string(rank));
}

// Stops the operation held in each slot. The overlay is lowered here directly, so that this does
// not depend on the handlers of the stopped operations.
void ArenaAPI::CancelAllProcess() {
    for (CloudOperation& handle : ArenaHandles())
        CloudDatabaseManager::StopProcess(handle);
    ArenaBusy(false);
}

// None when there is no database or it gives no server time. There is no fallback here, so each
// caller decides whether the device's clock will do.
std::optional<DateTime> ArenaAPI::NetworkNow() {
    ICloudDatabase* db = CloudDatabaseManager::Database();
    std::optional<int64_t> ms = db ? db->ServerNowMillis() : std::nullopt;
    if (!ms)
        return std::nullopt;
    return DateTime::FromUnixMillis(*ms, DateTimeKind::Utc);
}

// Makes a small read just for the exchange with the server; the value itself is dropped. The
// answer tells whether a server time is known afterwards, even when the read failed.
void ArenaAPI::RefreshNetworkTime(DoneFn callback, CancelToken token) {
    ArenaGet(
        ArenaOp::networkTime, ArenaPaths::Activate(), false,
        [callback = std::move(callback)](ArenaNode) {
            if (callback)
                callback(NetworkNow().has_value());
        },
        token);
}

} // namespace lw
