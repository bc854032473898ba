/*
 * Lets one test body run against either cloud backend through the same interface. A world owns a
 * fresh folder and the store or server over it, and hands out clients whose databases reach that
 * same store. The helpers start an asynchronous call, then drain the main thread's queue on the
 * calling thread until the callback has filled in a result. Start has to succeed before a client
 * is asked for, and the switches for operators, stalling and rules act on the shared store, so
 * they affect all its clients.
 */
#pragma once
// One shared cloud for the cloud tests: the local store, or the loopback
// server in this process with REST clients signed in through its endpoint.
// Synchronous helpers pump the frame loop's queue until a call answers.

#include "CloudServer.h"
#include "PlatformTestSupport.h"

#include "platform/MainThread.h"
#include "platform/cloud/CloudRules.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/CloudSignIn.h"
#include "platform/cloud/LocalCloudStore.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>

namespace lw {

enum class CloudBackendKind { Local, Rest };

// Runs the frame loop's queue until `ready` holds (bounded); whether it did.
inline bool Pump(const std::function<bool()>& ready, double seconds = 20) {
    auto start = std::chrono::steady_clock::now();
    for (;;) {
        // Draining comes before the check, so an answer already queued is seen in the same pass.
        // The time limit is tested last, so `ready` is asked at least once and an answer in the
        // final pass still counts.
        MainThread::Drain();
        if (ready())
            return true;
        if (std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() > seconds)
            return false;
        // The short sleep leaves the processor to the threads that produce the answer.
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
}

// A timeout is recorded as a test failure and the default snapshot is returned; EXPECT is used
// because gtest's ASSERT macros can't appear in a function that returns a value.
inline CloudSnapshot Read(ICloudDatabase& db, const CloudPath& path) {
    CloudSnapshot out;
    bool done = false;
    db.Get(path, [&](const CloudSnapshot& s) {
        out = s;
        done = true;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return out;
}

inline CloudSnapshot RunQuery(ICloudDatabase& db, const CloudQuery& query) {
    CloudSnapshot out;
    bool done = false;
    db.Query(query, [&](const CloudSnapshot& s) {
        out = s;
        done = true;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return out;
}

// `start` is given the completion callback and must pass it to exactly one database call. The
// write helpers below differ only in the call they make.
inline CloudResult Finish(const std::function<void(ICloudDatabase::DoneFn)>& start) {
    CloudResult out;
    bool done = false;
    start([&](const CloudResult& r) {
        out = r;
        done = true;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return out;
}

// Capturing by reference and moving out of `value` works because Finish calls the lambda once,
// before this function returns.
inline CloudResult Write(ICloudDatabase& db, const CloudPath& path, nlohmann::json value) {
    return Finish([&](ICloudDatabase::DoneFn done) { db.Set(path, std::move(value), std::move(done)); });
}

inline CloudResult Remove(ICloudDatabase& db, const CloudPath& path) {
    return Finish([&](ICloudDatabase::DoneFn done) { db.Remove(path, std::move(done)); });
}

inline CloudResult UpdateChildren(ICloudDatabase& db, const CloudPath& path, nlohmann::json children) {
    return Finish([&](ICloudDatabase::DoneFn done) { db.Update(path, std::move(children), std::move(done)); });
}

// Waits by itself instead of through Finish, because a transaction answers with its own result
// type.
inline CloudTransactionResult Transact(ICloudDatabase& db, const CloudPath& path, ICloudDatabase::UpdateFn update) {
    CloudTransactionResult out;
    bool done = false;
    db.RunTransaction(path, std::move(update), [&](const CloudTransactionResult& r) {
        out = r;
        done = true;
    });
    EXPECT_TRUE(Pump([&] { return done; }));
    return out;
}

// Use `uid`, not `name`, to build paths that belong to the client: the two are equal in the local
// world, but over REST the id comes from sign-in. `uid` is empty when nobody is signed in.
struct CloudTestClient {
    std::string name;
    std::string uid;
    std::unique_ptr<ICloudDatabase> db;
};

class CloudTestWorld {
public:
    virtual ~CloudTestWorld() = default;
    // False means that the store or server could not be opened, and the world must not be used
    // further.
    virtual bool Start() = 0;
    virtual void Stop() = 0;
    // Stops and starts the store (and the server) over the same files.
    // Every client must be gone first.
    virtual bool Restart() = 0;
    // A client signed in as `name` ("" for nobody signed in).
    virtual CloudTestClient Client(const std::string& name) = 0;
    virtual void SetOperators(std::set<std::string> ids) = 0;
    virtual void Stall(bool stalled) = 0;
    // Judges by `rules` instead of the deployed file until the next restart.
    virtual void SetRules(CloudRuleSet rules) = 0;
};

// The deployed rules with one more ".indexOn" entry at `at`: for queries that
// the game never runs but whose answers are part of the protocol.
inline CloudRuleSet DeployedRulesIndexing(const CloudPath& at, const std::string& index) {
    // The arguments after the text turn off exceptions and allow comments in the rules. The dump
    // below then gives Parse plain JSON without them.
    nlohmann::json doc = nlohmann::json::parse(CloudRules::DeployedText(), nullptr, false, true);
    // Walks down one key at a time, creating objects that aren't there yet. For keys a and b the
    // index ends up at rules/a/b/.indexOn.
    nlohmann::json* node = &doc["rules"];
    for (const std::string& key : at.Keys())
        node = &(*node)[key];
    (*node)[".indexOn"] = nlohmann::json::array({index});
    CloudRuleSet rules = CloudRuleSet::Parse(doc.dump());
    EXPECT_TRUE(rules.Valid()) << rules.Error();
    return rules;
}

class LocalCloudTestWorld final : public CloudTestWorld {
public:
    bool Start() override {
        // The folder is chosen here and not in Open, so a restart finds the files of the run
        // before.
        m_dir = test::TestFolder("cloud-local");
        return Open();
    }
    void Stop() override { m_store.reset(); }
    bool Restart() override {
        // The old store must be let go before opening. While any holder is left, Open returns that
        // same live store and nothing is restarted, which is why clients have to be gone.
        m_store.reset();
        return Open();
    }
    CloudTestClient Client(const std::string& name) override {
        CloudSettings settings;
        // Taking the path from the open store makes the client share it, so a stall or new rules
        // set on the world reach this client as well.
        settings.storePath = m_store->Path();
        settings.timeoutSeconds = 10;
        // There is no sign-in here: the name itself serves as the uid, and SetAuth gets it with an
        // empty token.
        CloudTestClient c{name, name, MakeCloudDatabase(settings)};
        if (c.db)
            c.db->SetAuth(CloudAuth{name, {}});
        return c;
    }
    void SetOperators(std::set<std::string> ids) override { m_store->SetOperators(std::move(ids)); }
    void Stall(bool stalled) override { m_store->SetStalled(stalled); }
    void SetRules(CloudRuleSet rules) override { m_store->SetRules(std::move(rules)); }
    LocalCloudStore& Store() { return *m_store; }

private:
    bool Open() {
        m_store = LocalCloudStore::Open((m_dir / "cloud.db").string());
        return m_store != nullptr;
    }
    std::filesystem::path m_dir;
    std::shared_ptr<LocalCloudStore> m_store;
};

class RestCloudTestWorld final : public CloudTestWorld {
public:
    bool Start() override {
        m_dir = test::TestFolder("cloud-rest");
        return Open();
    }
    // Sign-in is shut down before the server it talks to is destroyed. Restart leaves sign-in
    // running, because later clients still need it.
    void Stop() override {
        m_signIn.Shutdown();
        m_server.reset();
    }
    bool Restart() override {
        // Open builds the new server before its assignment would destroy the old one. Resetting
        // first keeps two servers from holding the same data folder.
        m_server.reset();
        return Open();
    }
    CloudTestClient Client(const std::string& name) override {
        CloudSettings settings;
        settings.url = m_server->Url();
        settings.timeoutSeconds = 10;
        CloudTestClient c{name, {}, MakeCloudDatabase(settings)};
        // A nameless client is returned with no uid and without any SetAuth call, so its requests
        // are those of somebody not signed in.
        if (name.empty() || !c.db)
            return c;
        // The same name always signs in with the same device key, so it keeps its id.
        std::string key = "test-device-key-" + name;
        // Pads a short key with 'k' up to the minimum length; the max leaves a longer key uncut.
        key.resize(std::max(key.size(), CloudSignIn::kMinKeyLength), 'k');
        bool done = false;
        CloudSignInResult result;
        m_signIn.SignIn(m_server->Url(), key, name, [&](const CloudSignInResult& r) {
            result = r;
            done = true;
        });
        EXPECT_TRUE(Pump([&] { return done; }));
        EXPECT_TRUE(result.ok) << result.message;
        // The server decides the id, so it is known only after sign-in. The database is given just
        // the token, with the uid left blank.
        c.uid = result.id;
        c.db->SetAuth(CloudAuth{{}, result.token});
        return c;
    }
    // The server lives in this process, so this and the next two methods reach its store directly,
    // without a request.
    void SetOperators(std::set<std::string> ids) override { m_server->Store()->SetOperators(std::move(ids)); }
    void Stall(bool stalled) override { m_server->Store()->SetStalled(stalled); }
    void SetRules(CloudRuleSet rules) override { m_server->Store()->SetRules(std::move(rules)); }
    CloudServer& Server() { return *m_server; }
    // Changes the server's options before each start.
    std::function<void(CloudServerOptions&)> configure;

private:
    bool Open() {
        CloudServerOptions options;
        options.dataDir = m_dir.string();
        // Port 0 asks the system for any free port, so parallel runs don't collide. The address
        // can change at a restart, so Client asks for the URL each time.
        options.port = 0;
        // Runs after the defaults are filled in, so a test can override them, and again at each
        // restart.
        if (configure)
            configure(options);
        m_server = std::make_unique<CloudServer>(options);
        std::string error;
        bool ok = m_server->Start(error);
        EXPECT_TRUE(ok) << error;
        return ok;
    }
    std::filesystem::path m_dir;
    std::unique_ptr<CloudServer> m_server;
    CloudSignIn m_signIn;
};

// The world comes back not yet started; call Start before anything else.
inline std::unique_ptr<CloudTestWorld> MakeCloudTestWorld(CloudBackendKind kind) {
    if (kind == CloudBackendKind::Local)
        return std::make_unique<LocalCloudTestWorld>();
    return std::make_unique<RestCloudTestWorld>();
}

} // namespace lw
