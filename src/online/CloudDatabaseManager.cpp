/*
 * Runs cloud database operations for the game and guards their callbacks. A public method passes
 * its arguments through StartWrite or StartRead, which check for a client and a network, start the
 * client call and wrap the callback so that it stays silent once the operation is stopped or
 * cancelled. RunTransaction follows the same path by itself because its callback takes two flags.
 * The client is owned by one static slot, while the scene's manager holds a plain pointer to it,
 * so SetDatabase has to keep the two in step.
 */
#include "online/CloudDatabaseManager.h"

#include "online/Reachability.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MainThread.h"
#include "platform/SceneInstance.h"

namespace lw {
namespace {

// The only owner of the client. It does not depend on a manager, so the client can be set before
// one exists and stays when one is destroyed.
std::unique_ptr<ICloudDatabase>& DatabaseSlot() {
    static std::unique_ptr<ICloudDatabase> database;
    return database;
}

// One started operation: its handle (whose stop the client sees as its
// cancel token) and the caller's token, both asked before the callback.
struct Started {
    CloudOperation handle = CloudOperation::Start();
    CancelToken caller;

    // Either side is enough to silence the callback: the returned handle being stopped or the
    // caller's token being cancelled.
    bool Silenced() const { return handle.Stopped() || caller.Cancelled(); }
};

// Null both when no manager exists and when the manager has no client, so callers need a single
// check.
ICloudDatabase* Client() {
    CloudDatabaseManager* manager = CloudDatabaseManager::Instance();
    return manager ? manager->cloudDatabase : nullptr;
}

// Fails an operation that could not start, on the next frame.
template <class Fn> CloudOperation FailNextFrame(Fn fail, CancelToken token) {
    // Posting lets the caller receive its return value before the failure arrives. The token is
    // asked when the posted task runs, so a cancel made in between still silences it. The handle
    // returned is a default one with no tie to this task.
    MainThread::Post([fail = std::move(fail), token] {
        if (!token.Cancelled())
            fail();
    });
    return {};
}

// A write: fails on the next frame without a client or a network; else
// `start(db, done, stop)` hands it to the client.
template <class Start>
CloudOperation StartWrite(CloudDatabaseManager::DoneFn callback, CancelToken token, Start start) {
    ICloudDatabase* db = Client();
    if (!db || !Reachability::IsReachable())
        return FailNextFrame(
            [callback] {
                if (callback)
                    callback(false);
            },
            token);
    Started s{CloudOperation::Start(), token};
    // `start` runs before this function returns, which is why the public methods can capture their
    // arguments by reference. The client gets only the handle's token; cancelling the caller's
    // token drops the callback here without telling the client.
    start(
        *db,
        [s, callback = std::move(callback)](const CloudResult& r) {
            if (callback && !s.Silenced())
                callback(r.ok);
        },
        s.handle.Token());
    return s.handle;
}

// A read: fails on the next frame without a client, at once without a
// network; a failed read reaches the caller as null.
template <class Start> CloudOperation StartRead(CloudDatabaseManager::ReadFn callback, CancelToken token, Start start) {
    ICloudDatabase* db = Client();
    if (!db)
        return FailNextFrame(
            [callback] {
                if (callback)
                    callback(nullptr);
            },
            token);
    Started s{CloudOperation::Start(), token};
    // Here the callback runs before the caller has the handle, so a caller must not rely on the
    // returned handle inside it.
    if (!Reachability::IsReachable()) {
        if (callback && !token.Cancelled())
            callback(nullptr);
        return s.handle;
    }
    start(
        *db,
        [s, callback = std::move(callback)](const CloudSnapshot& snapshot) {
            // The pointer refers to the client's own snapshot object, so a caller that needs the
            // data after the callback should copy it.
            if (callback && !s.Silenced())
                callback(snapshot.ok ? &snapshot : nullptr);
        },
        s.handle.Token());
    return s.handle;
}

} // namespace

CloudDatabaseManager* CloudDatabaseManager::Instance() {
    return SceneInstance<CloudDatabaseManager>::Get();
}

void CloudDatabaseManager::Init() {
    SceneInstance<CloudDatabaseManager>::Create(kObjectName);
}

// Passing null removes the client, after which operations fail on the next frame.
void CloudDatabaseManager::SetDatabase(std::unique_ptr<ICloudDatabase> database) {
    // The manager is pointed at the new client before the old one is destroyed below, so it is not
    // left with a dangling pointer. It must also happen before the move, which empties `database`.
    if (CloudDatabaseManager* manager = Instance())
        manager->cloudDatabase = database.get();
    // The old client is shut down while it still exists; the assignment that follows destroys it.
    if (DatabaseSlot())
        DatabaseSlot()->Shutdown();
    DatabaseSlot() = std::move(database);
}

ICloudDatabase* CloudDatabaseManager::Database() {
    return DatabaseSlot().get();
}

void CloudDatabaseManager::Awake() {
    // A manager that does not get the claim stops here, without taking the client or calling
    // GoOnline a second time.
    if (!SceneInstance<CloudDatabaseManager>::Claim(this))
        return;
    cloudDatabase = Database();
    if (cloudDatabase)
        cloudDatabase->GoOnline();
}

// The client is not shut down here; it stays in the slot, where the next manager's Awake picks it
// up.
void CloudDatabaseManager::OnDestroy() {
    SceneInstance<CloudDatabaseManager>::Clear(this);
}

CloudOperation CloudDatabaseManager::UploadDatabaseJson(const CloudPath& path, std::string_view json, DoneFn callback,
                                                        CancelToken token) {
    return StartWrite(std::move(callback), std::move(token),
                      [&](ICloudDatabase& db, ICloudDatabase::DoneFn done, CloudCancelToken stop) {
                          db.SetJson(path, json, std::move(done), std::move(stop));
                      });
}

CloudOperation CloudDatabaseManager::UploadDatabase(const CloudPath& path, nlohmann::json value, DoneFn callback,
                                                    CancelToken token) {
    return StartWrite(std::move(callback), std::move(token),
                      [&](ICloudDatabase& db, ICloudDatabase::DoneFn done, CloudCancelToken stop) {
                          db.Set(path, std::move(value), std::move(done), std::move(stop));
                      });
}

CloudOperation CloudDatabaseManager::UpdateDatabase(const CloudPath& path, nlohmann::json children, DoneFn callback,
                                                    CancelToken token) {
    return StartWrite(std::move(callback), std::move(token),
                      [&](ICloudDatabase& db, ICloudDatabase::DoneFn done, CloudCancelToken stop) {
                          db.Update(path, std::move(children), std::move(done), std::move(stop));
                      });
}

CloudOperation CloudDatabaseManager::DeleteDatabase(const CloudPath& path, DoneFn callback, CancelToken token) {
    return StartWrite(std::move(callback), std::move(token),
                      [&](ICloudDatabase& db, ICloudDatabase::DoneFn done, CloudCancelToken stop) {
                          db.Remove(path, std::move(done), std::move(stop));
                      });
}

CloudOperation CloudDatabaseManager::DownloadDatabase(const CloudPath& path, ReadFn callback, CancelToken token) {
    return StartRead(std::move(callback), std::move(token),
                     [&](ICloudDatabase& db, ICloudDatabase::ReadFn done, CloudCancelToken stop) {
                         db.Get(path, std::move(done), std::move(stop));
                     });
}

CloudOperation CloudDatabaseManager::DownloadQuery(const CloudQuery& query, ReadFn callback, CancelToken token) {
    return StartRead(std::move(callback), std::move(token),
                     [&](ICloudDatabase& db, ICloudDatabase::ReadFn done, CloudCancelToken stop) {
                         db.Query(query, std::move(done), std::move(stop));
                     });
}

// `update` goes to the client unwrapped, so the silencing check covers only the final callback.
// When the transaction cannot start, both flags are false.
CloudOperation CloudDatabaseManager::RunTransaction(const CloudPath& path, UpdateFn update, TransactionFn callback,
                                                    CancelToken token) {
    ICloudDatabase* db = Client();
    if (!db || !Reachability::IsReachable())
        return FailNextFrame(
            [callback] {
                if (callback)
                    callback(false, false);
            },
            token);
    Started s{CloudOperation::Start(), token};
    db->RunTransaction(
        path, std::move(update),
        [s, callback = std::move(callback)](const CloudTransactionResult& r) {
            if (callback && !s.Silenced())
                callback(r.Success(), r.ok && r.committed);
        },
        s.handle.Token());
    return s.handle;
}

// Once the handle is stopped, Silenced holds for its operation and a result that arrives later is
// discarded.
void CloudDatabaseManager::StopProcess(const CloudOperation& handle) {
    handle.Stop();
}

} // namespace lw
