// Two games share one arena: the real server program, two data folders and
// two game processes, each playing an arena battle headless; both results
// stand in the same room of rank 1, which the server's job settles once its
// day is over.
#include "ScriptRun.h"
#include "support/CloudServerProcess.h"

#include "online/arena/ArenaRecords.h"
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

// The events of a run, as JSON, of one type.
std::vector<json> EventsOfType(const std::string& events, std::string_view type) {
    std::vector<json> out;
    for (const std::string& line : test::Lines(events)) {
        json e = json::parse(line, nullptr, false);
        if (e.is_object() && e.value("type", "") == type)
            out.push_back(std::move(e));
    }
    return out;
}

// A read through the REST client (bounded): the node's value, null when it
// holds nothing or the read failed.
json ReadOver(ICloudDatabase& db, const CloudPath& path) {
    bool done = false;
    json value;
    db.Get(path, [&](const CloudSnapshot& s) { done = true, value = s.value; });
    for (int i = 0; i < 2000 && !done; ++i) {
        MainThread::Drain();
        if (!done)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(done);
    return value;
}

CloudReply AsOperator(LocalCloudStore& store, CloudOp op, const CloudPath& path, json value = nullptr) {
    CloudRequest r;
    r.op = op;
    r.path = path;
    r.value = std::move(value);
    r.auth.uid = "seeder";
    r.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(5);
    return store.Run(r);
}

TEST(ArenaTwoGames, BothResultsStandInTheSameRoomOfRank1) {
    const char* base = std::getenv("LANEWARDEN_TEST_TMP");
    const fs::path root = fs::path(base ? base : "/tmp") / ("arena-two-games-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cloud");
    {
        // The operators' seeding: the switch and rank 1.
        std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open((root / "cloud" / "cloud.db").string());
        ASSERT_TRUE(store);
        store->SetOperators({"seeder"});
        ASSERT_TRUE(AsOperator(*store, CloudOp::Set, ArenaPaths::Activate(), true).ok);
        ASSERT_TRUE(AsOperator(*store, CloudOp::Set, ArenaPaths::RankInfo(1), {{"lastRoom", 0}, {"duration", 24}}).ok);
    }

    test::CloudServerProcess server;
    ASSERT_TRUE(server.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string()));
    // Each game plays the tournament map's scripted run as an arena battle, both at once.
    auto play = [&](const std::string& player) {
        return test::RunScriptOutput("arena-two-games-" + player, "--network --battle 1 --mode arena",
                                     "tournament1.script", {}, "LANEWARDEN_CLOUD_URL=" + server.url);
    };
    std::future<test::ScriptOutput> a = std::async(std::launch::async, play, "a");
    std::future<test::ScriptOutput> b = std::async(std::launch::async, play, "b");
    for (auto* game : {&a, &b}) {
        test::ScriptOutput run = game->get();
        EXPECT_EQ(run.status, 0) << run.errPath;
        std::vector<json> posted = EventsOfType(run.out, "arena_posted");
        ASSERT_EQ(posted.size(), 1u) << run.errPath;
        EXPECT_EQ(posted[0]["rank"], 1);
        EXPECT_EQ(posted[0]["room"], 0);
        EXPECT_EQ(posted[0]["written"], true);
        std::vector<json> shown = EventsOfType(run.out, "service_call");
        bool boardSaysPosted = false;
        for (const json& e : shown)
            if (e.value("service", "") == "BoardUpdateTournament" && e.value("success", false))
                boardSaysPosted = true;
        EXPECT_TRUE(boardSaysPosted);
    }
    ASSERT_EQ(server.Stop(SIGTERM), 0);

    std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open((root / "cloud" / "cloud.db").string());
    ASSERT_TRUE(store);
    store->SetOperators({"seeder"});
    CloudReply entries = AsOperator(*store, CloudOp::Get, ArenaPaths::Entries(1, 0));
    ASSERT_TRUE(entries.ok);
    ASSERT_EQ(entries.value.size(), 2u) << entries.value.dump();
    for (auto it = entries.value.begin(); it != entries.value.end(); ++it) {
        SCOPED_TRACE(it.key());
        EXPECT_EQ(it.value()["id"], it.key());
        EXPECT_GE(it.value()["wave"].get<int>(), 1);
        CloudReply standing = AsOperator(*store, CloudOp::Get, ArenaPaths::Standing(it.key()));
        EXPECT_EQ(standing.value, (json{{"id", it.key()}, {"rank", 1}, {"room", 0}}));
    }
    EXPECT_EQ(AsOperator(*store, CloudOp::Get, ArenaPaths::LastRoom(1)).value, 0);

    // A day and more later the server's job settles the room the two games made.
    Arena::RankData::Room::Info info;
    info.SetTimeCreated(DateTime::UtcNow().AddHours(-30));
    ASSERT_TRUE(
        AsOperator(*store, CloudOp::Set, ArenaPaths::RoomInfo(1, 0).Child("timeCreatedJson"), info.timeCreatedJson).ok);
    store.reset();
    test::CloudServerProcess again;
    ASSERT_TRUE(again.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string(), {"--arena-job", "1"}));
    CloudSettings settings;
    settings.url = again.url;
    std::unique_ptr<ICloudDatabase> reader = MakeCloudDatabase(settings);
    ASSERT_TRUE(reader);
    bool settled = false;
    for (int i = 0; i < 50 && !settled; ++i) {
        settled = ReadOver(*reader, ArenaPaths::RoomActivate(1, 0)) == false;
        if (!settled)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ASSERT_TRUE(settled);
    json results = ReadOver(*reader, ArenaPaths::Results(1, 0));
    ASSERT_EQ(results.size(), 2u) << results.dump();
    for (auto it = results.begin(); it != results.end(); ++it) {
        SCOPED_TRACE(it.key());
        // Two members: nobody moves.
        EXPECT_EQ(it.value()["rankPlus"], 0);
        EXPECT_EQ(ReadOver(*reader, ArenaPaths::Standing(it.key())),
                  (json{{"id", it.key()}, {"rank", 1}, {"room", -1}, {"settledRank", 1}, {"settledRoom", 0}}));
    }
    reader.reset();
    EXPECT_EQ(again.Stop(SIGTERM), 0);
    fs::remove_all(root);
}

} // namespace
} // namespace lw
