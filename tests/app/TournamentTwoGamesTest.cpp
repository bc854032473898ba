// Two games share one tournament: the real server program, two data folders
// and two game processes, each playing a normal tournament battle headless;
// both results stand under the kind's entries, and once the period is over
// the server's job ranks them.
#include "ScriptRun.h"
#include "support/CloudServerProcess.h"

#include "online/tournament/TournamentRecords.h"
#include "platform/MainThread.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/cloud/LocalCloudStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>
#include <string>
#include <thread>

namespace lw {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Runs one request straight on the opened store, with no server between. The uid has to be one
// that `open` below passes to SetOperators. Reads leave `value` at its null default.
CloudReply TournamentAsOperator(LocalCloudStore& store, CloudOp op, const CloudPath& path, json value = nullptr) {
    CloudRequest r;
    r.op = op;
    r.path = path;
    r.value = std::move(value);
    r.auth.uid = "seeder";
    // The deadline is a point in time, not a duration, so it is worked out afresh for each
    // request.
    r.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(5);
    return store.Run(r);
}

// Both offsets count from now and a negative one lies in the past: (-1, 24) is a period that began
// an hour ago and is still running, (-30, -1) one that ended an hour ago.
json TournamentPeriod(int64_t startHoursFromNow, int64_t endHoursFromNow) {
    DateTime now = DateTime::UtcNow();
    TournamentSetup s{now.AddHours(double(startHoursFromNow)), now.AddHours(double(endHoursFromNow)), 1, {}};
    return json::parse(s.ToJson(TournamentType::normal).dump());
}

TEST(TournamentTwoGames, BothResultsStandUnderTheKindAndTheJobRanksThem) {
    const char* base = std::getenv("LANEWARDEN_TEST_TMP");
    // The process id keeps test processes running at the same time out of each other's folder;
    // remove_all clears what an earlier process with the same id left.
    const fs::path root = fs::path(base ? base : "/tmp") / ("tournament-two-games-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cloud");
    // Every opening names the operators before the store is handed out. A failed opening gives
    // null, which the callers assert on.
    auto open = [&] {
        std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open((root / "cloud" / "cloud.db").string());
        if (store)
            store->SetOperators({"seeder"});
        return store;
    };
    {
        // The operators' seeding: the switch and a running normal period.
        std::shared_ptr<LocalCloudStore> store = open();
        ASSERT_TRUE(store);
        ASSERT_TRUE(TournamentAsOperator(*store, CloudOp::Set, TournamentPaths::Activate(), true).ok);
        ASSERT_TRUE(TournamentAsOperator(*store, CloudOp::Set, TournamentPaths::Setup(TournamentType::normal),
                                         TournamentPeriod(-1, 24))
                        .ok);
    }

    // The seeding store's pointer went with the block above, so the test no longer holds the
    // database when the server starts on the same folder.
    test::CloudServerProcess server;
    ASSERT_TRUE(server.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string()));
    auto play = [&](const std::string& player) {
        return test::RunScriptOutput("tournament-two-games-" + player, "--network --battle 1 --mode tournament",
                                     "tournament1.script", {}, "LANEWARDEN_CLOUD_URL=" + server.url);
    };
    // launch::async starts both games at once; a deferred launch would play them one after the
    // other inside get().
    std::future<test::ScriptOutput> a = std::async(std::launch::async, play, "a");
    std::future<test::ScriptOutput> b = std::async(std::launch::async, play, "b");
    for (auto* game : {&a, &b}) {
        test::ScriptOutput run = game->get();
        EXPECT_EQ(run.status, 0) << run.errPath;
        bool boardSaysPosted = false;
        for (const std::string& line : test::Lines(run.out)) {
            // Parsing without exceptions turns a line that is not JSON into a discarded value,
            // which is_object() then skips.
            json e = json::parse(line, nullptr, false);
            if (e.is_object() && e.value("type", "") == "service_call" &&
                e.value("service", "") == "BoardUpdateTournament" && e.value("success", false))
                boardSaysPosted = true;
        }
        EXPECT_TRUE(boardSaysPosted) << run.errPath;
    }
    ASSERT_EQ(server.Stop(SIGTERM), 0);

    std::shared_ptr<LocalCloudStore> store = open();
    ASSERT_TRUE(store);
    CloudReply entries = TournamentAsOperator(*store, CloudOp::Get, TournamentPaths::Entries(TournamentType::normal));
    ASSERT_TRUE(entries.ok);
    // Entries are keyed by player id, so two games posting under one id would leave a single entry
    // here.
    ASSERT_EQ(entries.value.size(), 2u) << entries.value.dump();
    std::vector<std::string> ids;
    for (auto it = entries.value.begin(); it != entries.value.end(); ++it) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(it.value()["id"], it.key());
        EXPECT_GE(it.value()["wave"].get<int>(), 1);
        // The ids are kept now because the rotation empties the entries before the ranks are
        // checked.
        ids.push_back(it.key());
    }

    // The period ended more than half an hour ago: the server's job rotates it.
    ASSERT_TRUE(TournamentAsOperator(*store, CloudOp::Set, TournamentPaths::Setup(TournamentType::normal),
                                     TournamentPeriod(-30, -1))
                    .ok);
    // Lets go of the test's store before the second server starts on that folder.
    store.reset();
    test::CloudServerProcess again;
    ASSERT_TRUE(again.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string(), {"--arena-job", "1", "--verbose"}));
    CloudSettings settings;
    settings.url = again.url;
    std::unique_ptr<ICloudDatabase> reader = MakeCloudDatabase(settings);
    ASSERT_TRUE(reader);
    // A read through the REST client (bounded): the node's value, null when it holds nothing.
    auto readOver = [&](const CloudPath& path) {
        bool done = false;
        json value;
        reader->Get(path, [&](const CloudSnapshot& s) { done = true, value = s.value; });
        // Up to 2000 turns with 5 ms sleeps, so about ten seconds at least before giving up; the
        // callback is awaited by draining the main thread's queue here. A read that never answers
        // fails the EXPECT below and returns null.
        for (int i = 0; i < 2000 && !done; ++i) {
            MainThread::Drain();
            if (!done)
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(done);
        return value;
    };
    bool rotated = false;
    for (int i = 0; i < 50 && !rotated; ++i) {
        // Entries that read as null are the sign that the job has closed the period.
        rotated = readOver(TournamentPaths::Entries(TournamentType::normal)).is_null();
        if (!rotated)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(rotated);
    std::map<std::string, int> tops =
        TournamentTopsFromJson(readOver(TournamentPaths::Tops(TournamentType::normal)), "tops");
    ASSERT_EQ(tops.size(), 2u);
    std::set<int> ranks;
    // An id missing from the tops counts as rank 0, and a tie collapses in the set, so only one
    // first and one second match {1, 2}. Which player leads is left open.
    for (const std::string& id : ids)
        ranks.insert(tops.count(id) ? tops.at(id) : 0);
    EXPECT_EQ(ranks, (std::set<int>{1, 2}));
    reader.reset();
    EXPECT_EQ(again.Stop(SIGTERM), 0);
    store.reset();
    // Reached only when no ASSERT has returned early, so such a failure leaves the folder behind
    // for inspection.
    fs::remove_all(root);
}

} // namespace
} // namespace lw
