/*
 * Runs the tournament's cloud calls as chains of callbacks, where one step's answer starts the
 * next. TournamentStep keeps the handle, drives the overlay and wraps the answer; the read,
 * transaction and remove helpers build on it. A download passes one shared TournamentReading
 * through setup, entries, own entry, tops and ban list, in that order, and a failed read lowers
 * its flag without stopping the chain. A rotation needs such a bundle complete, then checks the
 * job, claims the setup, writes the tops and removes the entries.
 */
#include "online/TournamentAPI.h"

#include "data/EnumNames.h"
#include "data/GameDatas.h"
#include "online/AccountAPI.h"
#include "online/ArenaAPI.h"
#include "platform/EventLog.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/cloud/CloudQuery.h"
#include "shell/GameLayout.h"

#include <array>
#include <memory>
#include <random>

namespace lw {
namespace {

// One handle per kind of operation, so that CancelAllProcess can stop them.
enum class TournamentOp { checkServer, checkJob, setup, entries, mine, tops, upload, claim, rotate, remove, count };

// The array is indexed by TournamentOp, so count must stay the last enumerator: it gives the size
// and is no operation itself.
std::array<CloudOperation, size_t(TournamentOp::count)>& TournamentHandles() {
    static std::array<CloudOperation, size_t(TournamentOp::count)> handles;
    return handles;
}

// The busy overlay, where the scene has one (the battle's scene may not).
void TournamentBusy(bool shown) {
    if (GameLayout::Instance())
        GameLayout::ShowProcess(shown);
}

// Starts one cloud step under the overlay (when `busy`): `start` makes the
// call with the answer wrapped so the overlay goes first. An unusable path
// answers `refused` at once.
template <class Answer, class Start, class... Args>
void TournamentStep(TournamentOp kind, const CloudPath& path, bool busy, Answer done, Start start, Args... refused) {
    if (!path.Valid()) {
        LW_LOG_WARN("tournament: refused an unusable path (" + path.Error() + ")");
        done(refused...);
        return;
    }
    if (busy)
        TournamentBusy(true);
    // The handle is filed under its kind, which is how CancelAllProcess finds it. The answer is
    // generic because reads pass a snapshot pointer, transactions two flags and removals one.
    TournamentHandles()[size_t(kind)] = start([busy, done = std::move(done)](auto... result) {
        if (busy)
            TournamentBusy(false);
        // Runs after the overlay is hidden, so a following step started from here can show it
        // again.
        done(result...);
    });
}

// A read: `ok` false when it failed, `value` null when the node holds nothing.
using TournamentNodeFn = std::function<void(bool ok, const nlohmann::json& value)>;

// Reduces a snapshot to a flag and a value. A null snapshot, which is also what a refused path
// passes, and one that is not ok both give (false, null); an absent node gives (true, null), and
// callers rely on that difference.
void TournamentGet(TournamentOp kind, const CloudPath& path, bool busy, TournamentNodeFn done, CancelToken token) {
    TournamentStep(
        kind, path, busy,
        [done = std::move(done)](const CloudSnapshot* s) {
            if (!s || !s->ok)
                done(false, nullptr);
            else
                done(true, s->value);
        },
        [&](auto answer) { return CloudDatabaseManager::DownloadDatabase(path, std::move(answer), token); },
        static_cast<const CloudSnapshot*>(nullptr));
}

// A transaction; `done` gets (success, committed).
void TournamentTransact(TournamentOp kind, const CloudPath& path, CloudDatabaseManager::UpdateFn update,
                        CloudDatabaseManager::TransactionFn done, CancelToken token) {
    // A refused path gives (false, false), the same pair as a transaction that neither succeeded
    // nor committed.
    TournamentStep(
        kind, path, true, std::move(done),
        [&](auto answer) {
            return CloudDatabaseManager::RunTransaction(path, std::move(update), std::move(answer), token);
        },
        false, false);
}

void TournamentRemove(TournamentOp kind, const CloudPath& path, TournamentAPI::DoneFn done, CancelToken token) {
    TournamentStep(
        kind, path, true, std::move(done),
        [&](auto answer) { return CloudDatabaseManager::DeleteDatabase(path, std::move(answer), token); }, false);
}

std::string TournamentKindName(TournamentType type) {
    return std::string(EnumName(type));
}

// Whether a stored entry is as good as or better than (wave, time).
bool TournamentKeeps(const nlohmann::json& stored, int64_t wave, int64_t time) {
    std::optional<ArenaScore> score = ArenaScore::Of(stored);
    return score && (score->wave > wave || (score->wave == wave && score->time >= time));
}

// The end of a stored setup as it stands (none when it does not read).
std::optional<DateTime> TournamentStoredEnd(const nlohmann::json& setup) {
    if (!setup.is_object())
        return std::nullopt;
    // Only the end is looked at, so a setup whose other members are bad can still be matched
    // against the period a client saw.
    auto end = setup.find("end");
    if (end == setup.end() || !end->is_string())
        return std::nullopt;
    return DateTime::ParseIso(end->get_ref<const std::string&>());
}

// The bundle read so far, shared by the steps of DownloadData.
struct TournamentReading {
    TournamentType type = TournamentType::normal;
    // Taken once at the start, so a change of player during the download cannot mix two players'
    // entries.
    std::string player;
    TournamentData data;
    // Steps may only lower this, never raise it again, so one failed read marks the whole bundle.
    bool allRead = true;
    std::function<void(TournamentData)> callback;
    CancelToken token;

    // Ends the chain. The data is moved out to the callback, so this must run once per reading.
    void Answer() {
        data.complete = allRead;
        if (callback)
            callback(std::move(data));
    }
};
using TournamentReadingRef = std::shared_ptr<TournamentReading>;

// Last step of the download: it has to follow the entries, the own entry and the tops, because it
// erases from both maps what they filled in. The player's own entry goes too if its key is listed.
void TournamentReadBanned(TournamentReadingRef r) {
    AccountAPI::GetListBanned(
        [r](std::optional<std::vector<std::string>> banned) {
            if (!banned) {
                // Without the list nothing is erased, but the bundle counts as incomplete and
                // Rotate refuses it.
                r->allRead = false;
            } else {
                for (const std::string& key : *banned) {
                    r->data.playerDatas.erase(key);
                    r->data.playerTops.erase(key);
                }
            }
            r->Answer();
        },
        r->token);
}

void TournamentReadTops(TournamentReadingRef r) {
    CloudPath path = TournamentPaths::Tops(r->type);
    TournamentGet(
        TournamentOp::tops, path, true,
        [r, path](bool ok, const nlohmann::json& value) {
            r->allRead = r->allRead && ok;
            // A failed read leaves the tops empty; the flag above is what tells that from a period
            // without tops.
            if (ok)
                r->data.playerTops = TournamentTopsFromJson(value, path.String());
            TournamentReadBanned(r);
        },
        r->token);
}

void TournamentReadMine(TournamentReadingRef r) {
    // The player is already among the best entries, so the extra read is skipped.
    if (r->data.playerDatas.count(r->player)) {
        TournamentReadTops(r);
        return;
    }
    CloudPath path = TournamentPaths::Entry(r->type, r->player);
    TournamentGet(
        TournamentOp::mine, path, true,
        [r, path](bool ok, const nlohmann::json& value) {
            r->allRead = r->allRead && ok;
            // An absent entry is a successful read: the player simply has no result yet, and the
            // bundle can still be complete.
            if (ok && !value.is_null())
                if (std::optional<PlayerRankStruct> mine = PlayerRankStruct::FromJson(value, path.String())) {
                    // The node was addressed by the player's key, so that key overrides whatever
                    // id the record holds.
                    mine->id = r->player;
                    r->data.playerDatas[r->player] = std::move(*mine);
                }
            TournamentReadTops(r);
        },
        r->token);
}

void TournamentReadEntries(TournamentReadingRef r) {
    // Children are ordered by rising wave, so the best ones are the last topCount of them.
    CloudQuery query =
        CloudQuery::OrderByChild(TournamentPaths::Entries(r->type), "wave").LimitToLast(TournamentRules::topCount);
    std::string base = query.path.String();
    TournamentBusy(true);
    // A query is not a plain path, so this step does by hand what TournamentStep does for the
    // others: show the overlay, file the handle, hide the overlay before going on.
    TournamentHandles()[size_t(TournamentOp::entries)] = CloudDatabaseManager::DownloadQuery(
        query,
        [r, base](const CloudSnapshot* s) {
            TournamentBusy(false);
            if (!s || !s->ok) {
                r->allRead = false;
            } else {
                for (const auto& [key, value] : s->children)
                    if (std::optional<PlayerRankStruct> entry = PlayerRankStruct::FromJson(value, base + "/" + key)) {
                        // The key is the identity, since the ban list and the tops go by it. An
                        // entry under key a1 that claims id b2 is kept as a1. An entry that does
                        // not parse is skipped and does not make the bundle incomplete.
                        if (entry->id != key) {
                            LW_LOG_WARN(base + "/" + key + ": id names another player; read as " + key);
                            entry->id = key;
                        }
                        r->data.playerDatas[key] = std::move(*entry);
                    }
            }
            TournamentReadMine(r);
        },
        r->token);
}

void TournamentLogRotated(TournamentType type, const char* by) {
    EventLog::Record("tournament_rotated", {{"kind", TournamentKindName(type)}, {"by", by}});
}

} // namespace

std::string TournamentAPI::id() {
    return GameDatas::playerID().value_or("");
}

void TournamentAPI::CheckServer(DoneFn callback, CancelToken token) {
    TournamentGet(
        TournamentOp::checkServer, TournamentPaths::Activate(), false,
        [callback = std::move(callback)](bool ok, const nlohmann::json& value) {
            // Only a stored boolean true opens the switch; a failed read, an absent node or a text
            // such as "true" all give false.
            if (callback)
                callback(ok && value.is_boolean() && value.get<bool>());
        },
        token);
}

// Three answers: none when the read failed, false when nobody publishes a job record, otherwise
// what the record says. Rotate goes on only with a plain false.
void TournamentAPI::CheckJob(std::function<void(std::optional<bool>)> callback, CancelToken token) {
    TournamentGet(
        TournamentOp::checkJob, TournamentPaths::Job(), false,
        [callback = std::move(callback)](bool ok, const nlohmann::json& value) {
            if (!callback)
                return;
            if (!ok) {
                callback(std::nullopt);
                return;
            }
            if (value.is_null()) {
                callback(false);
                return;
            }
            std::optional<ArenaJobRecord> job = ArenaJobRecord::FromJson(value, TournamentPaths::Job().String());
            // A record that does not read still says somebody keeps one: the clients stay out.
            callback(!job || job->running);
        },
        token);
}

// Starts the chain of reads. The callbacks share ownership of the reading, which keeps the bundle
// alive between steps after this call has returned.
void TournamentAPI::DownloadData(TournamentType type, std::function<void(TournamentData)> callback, CancelToken token) {
    auto r = std::make_shared<TournamentReading>();
    r->type = type;
    r->player = id();
    r->callback = std::move(callback);
    r->token = token;
    // Every later step needs the player's key, so the bundle is answered empty and incomplete
    // inside the call.
    if (r->player.empty()) {
        LW_LOG_WARN("tournament: no player; nothing read");
        r->allRead = false;
        r->Answer();
        return;
    }
    CloudPath path = TournamentPaths::Setup(type);
    TournamentGet(
        TournamentOp::setup, path, true,
        [r, path](bool ok, const nlohmann::json& value) {
            r->allRead = r->allRead && ok;
            if (ok && !value.is_null()) {
                r->data.setup = TournamentSetup::FromJson(value, path.String());
                // Tells a stored setup that does not read (setupBad true) from an absent one,
                // where the setup is also none but the flag stays false.
                r->data.setupBad = !r->data.setup;
            }
            TournamentReadEntries(r);
        },
        token);
}

void TournamentAPI::UploadMineData(PlayerRankStruct record, TournamentType type, DoneFn callback, CancelToken token,
                                   int maxWave) {
    std::string player = id();
    if (record.id.empty())
        record.id = player;
    // The limit is inclusive: with maxWave 30, wave 30 passes and 31 is refused. The default of -1
    // switches this test off. An empty record id was filled in above, so only a differing id fails
    // here.
    if (player.empty() || record.id != player || record.time < 0 || record.wave < 0 ||
        (maxWave >= 0 && record.wave > maxWave)) {
        LW_LOG_WARN("tournament: the result is not posted (no player, another player's, or implausible)");
        if (callback)
            callback(false);
        return;
    }
    // Written out as text and parsed back, which gives the plain json value that the update can
    // assign to the node.
    nlohmann::json value = nlohmann::json::parse(record.ToJson().dump());
    int64_t wave = record.wave, time = record.time;
    // By transaction, so that two devices keep the better result.
    TournamentTransact(
        TournamentOp::upload, TournamentPaths::Entry(type, player),
        [value, wave, time](nlohmann::json& data) {
            // The comparison is made inside the transaction, on the value it is handed, and not on
            // an earlier read that another device could have outdated.
            if (TournamentKeeps(data, wave, time))
                return CloudUpdate::Abort;
            data = value;
            return CloudUpdate::Commit;
        },
        [callback = std::move(callback)](bool success, bool committed) {
            LW_LOG_INFO(std::string("tournament: upload ") +
                        (success ? (committed ? "written" : "kept the better") : "failed"));
            // Reports success, not committed: an abort because the stored result is as good still
            // answers true.
            if (callback)
                callback(success);
        },
        token);
}

void TournamentAPI::ResignTop(TournamentType type, std::string player, std::function<void(TournamentClaim)> callback,
                              CancelToken token) {
    if (player.empty()) {
        if (callback)
            callback(TournamentClaim{});
        return;
    }
    CloudPath path = TournamentPaths::Top(type, player);
    // What the take saw: a transaction's flags alone do not tell "nothing
    // stored" from a failure, so the update keeps what it was shown.
    struct Seen {
        bool read = false;
        int rank = -1;
    };
    // Shared by the update and the answer, as both run after ResignTop's own variables may be
    // gone.
    auto seen = std::make_shared<Seen>();
    TournamentTransact(
        TournamentOp::claim, path,
        [seen, place = path.String()](nlohmann::json& data) {
            // Both members are set afresh on each run of the update, so after a repeated run the
            // answer judges by the last one.
            seen->read = true;
            seen->rank = -1;
            if (data.is_null())
                return CloudUpdate::Abort;
            int64_t rank = 0;
            if (!json_value::Whole(data, rank, 1, TournamentRules::topCount)) {
                LW_LOG_WARN(place + ": a rank must be a whole number in 1..50; nothing to claim");
                return CloudUpdate::Abort;
            }
            seen->rank = int(rank);
            // Setting the node to null removes it, so the rank is read and taken in the same
            // commit.
            data = nullptr;
            return CloudUpdate::Commit;
        },
        [type, seen, callback = std::move(callback)](bool, bool committed) {
            TournamentClaim claim;
            // A stored 7 that commits gives rank 7. An empty node leaves rank -1 after a read, so
            // the claim is {-1, not failed}. If the update never ran, or saw 7 but did not commit,
            // the claim is failed.
            if (committed && seen->rank > 0) {
                claim.rank = seen->rank;
                EventLog::Record("tournament_claimed", {{"kind", TournamentKindName(type)}, {"rank", claim.rank}});
            } else {
                // Aborted on what it read (nothing, or no usable rank): nothing to claim; else a failure.
                claim.failed = !(seen->read && seen->rank < 0 && !committed);
            }
            if (callback)
                callback(claim);
        },
        token);
}

// Checks what it can without the cloud first, then asks for the job, then claims the period. Only
// the client whose claim commits goes on to write tops and remove entries.
void TournamentAPI::Rotate(TournamentType type, const TournamentData& seen, DoneFn callback, CancelToken token) {
    // Uses callback by reference, so it may be called only before callback is moved into the
    // CheckJob answer below.
    auto refuse = [&](const char* why) {
        LW_LOG_INFO(std::string("tournament: no rotation of ") + TournamentKindName(type) + ": " + why);
        if (callback)
            callback(false);
    };
    if (!seen.complete || !seen.setup || seen.setupBad)
        return refuse("the period was not read whole");
    std::optional<DateTime> now = NetworkNow();
    if (!now)
        return refuse("no cloud time");
    if (TournamentStateAt(*seen.setup, *now) != TournamentState::due)
        return refuse("not due");
    std::map<std::string, int> tops = TournamentTops(seen.BestFirst());
    // The ranks and the end are copied out now because seen is the caller's reference and may not
    // outlive this call.
    DateTime seenEnd = seen.setup->end;
    CheckJob(
        [type, tops = std::move(tops), seenEnd, callback = std::move(callback), token](std::optional<bool> job) {
            // An unknown job state counts like a running one: the client leaves the period alone.
            if (!job || *job) {
                if (callback)
                    callback(false);
                return;
            }
            // The time is read again because the job check took a while; the next period is built
            // from this later time.
            std::optional<DateTime> at = NetworkNow();
            if (!at) {
                if (callback)
                    callback(false);
                return;
            }
            // Seeded once, at the first rotation that gets this far, and used for every draw after
            // it.
            static std::mt19937 random{std::random_device{}()};
            TournamentSetup next =
                TournamentNextSetup(type, *at, TournamentStages(), TournamentHeroes(),
                                    [](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); });
            nlohmann::json value = nlohmann::json::parse(next.ToJson(type).dump());
            // The claim: the setup is replaced only while it is the period this client saw.
            TournamentTransact(
                TournamentOp::rotate, TournamentPaths::Setup(type),
                [value, seenEnd](nlohmann::json& data) {
                    std::optional<DateTime> end = TournamentStoredEnd(data);
                    // Two clients may both see end E. The first to commit stores the next setup;
                    // the second then finds another end and aborts. A setup without a readable end
                    // cannot be matched, so it is left as it is.
                    if (!end || !(*end == seenEnd))
                        return CloudUpdate::Abort;
                    data = value;
                    return CloudUpdate::Commit;
                },
                [type, tops, callback, token](bool success, bool committed) {
                    if (!success || !committed) {
                        LW_LOG_INFO("tournament: the period of " + TournamentKindName(type) +
                                    " was rotated by another; nothing written");
                        if (callback)
                            callback(false);
                        return;
                    }
                    // Reached only by the client that won the claim. The tops come from the bundle
                    // in memory, not from the stored entries, and are written before those entries
                    // are removed.
                    TournamentStep(
                        TournamentOp::rotate, TournamentPaths::Tops(type), true,
                        [type, callback, token](bool topsWritten) {
                            if (!topsWritten)
                                LW_LOG_WARN("tournament: the tops of " + TournamentKindName(type) +
                                            " were not written; the last period's ranks are lost");
                            TournamentRemove(
                                TournamentOp::remove, TournamentPaths::Entries(type),
                                [type, callback](bool removed) {
                                    if (!removed)
                                        LW_LOG_WARN("tournament: the entries of " + TournamentKindName(type) +
                                                    " were not removed");
                                    // From the claim on the period has changed, so a failed tops
                                    // write or removal is logged but the answer is still true.
                                    TournamentLogRotated(type, "client");
                                    if (callback)
                                        callback(true);
                                },
                                token);
                        },
                        [&](auto answer) {
                            return CloudDatabaseManager::UploadDatabase(
                                TournamentPaths::Tops(type), nlohmann::json::parse(TournamentTopsToJson(tops).dump()),
                                std::move(answer), token);
                        },
                        false);
                },
                token);
        },
        token);
}

void TournamentAPI::DeletePlayerData(TournamentType type, std::string player, DoneFn callback, CancelToken token) {
    // A path that is refused answers false inside the call, through TournamentStep.
    TournamentRemove(
        TournamentOp::remove, TournamentPaths::Entry(type, player),
        [callback = std::move(callback)](bool ok) {
            if (callback)
                callback(ok);
        },
        token);
}

std::optional<DateTime> TournamentAPI::NetworkNow() {
    return ArenaAPI::NetworkNow();
}

void TournamentAPI::RefreshNetworkTime(DoneFn callback, CancelToken token) {
    ArenaAPI::RefreshNetworkTime(std::move(callback), token);
}

void TournamentAPI::CancelAllProcess() {
    for (CloudOperation& handle : TournamentHandles())
        CloudDatabaseManager::StopProcess(handle);
    // A stopped step never reaches the code that hides the overlay, so it is hidden here.
    TournamentBusy(false);
}

} // namespace lw
