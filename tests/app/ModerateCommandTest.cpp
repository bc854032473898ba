// The operators' clear-banned command against the real server program: run
// by a player who is not an operator every removal is refused and the
// command fails; run by an operator the six removals go in order.
#include "support/CloudServerProcess.h"

#include "online/tournament/TournamentRecords.h"
#include "platform/cloud/LocalCloudStore.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <sys/wait.h>

namespace lw {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// Collects what the command prints on stdout up to end of file, then takes the exit code from
// pclose. If popen fails, *status keeps the caller's value, which is why callers start it at -1.
std::string ModerateRun(const std::string& cmd, int* status) {
    FILE* p = popen(cmd.c_str(), "r");
    std::string out;
    if (!p)
        return out;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, p)) > 0)
        out.append(buf, n);
    *status = WEXITSTATUS(pclose(p));
    return out;
}

TEST(ModerateCommand, ClearsTheBannedPlayersRecordsOnlyForAnOperator) {
    const char* base = std::getenv("LANEWARDEN_TEST_TMP");
    const fs::path root = fs::path(base ? base : "/tmp") / ("moderate-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root / "cloud");
    // Two banned players with three records each make the six removals that both runs are checked
    // for.
    const std::vector<std::string> banned = {"bad-a", "bad-b"};
    {
        // The store is held only inside this block, so this process lets go of cloud.db before a
        // server is started on the same folder.
        std::shared_ptr<LocalCloudStore> store = LocalCloudStore::Open((root / "cloud" / "cloud.db").string());
        ASSERT_TRUE(store);
        store->SetOperators({"seeder"});
        auto seed = [&](const CloudPath& path, json value) {
            CloudRequest r;
            r.op = CloudOp::Set;
            r.path = path;
            r.value = std::move(value);
            // Has to match the name given to SetOperators above, so that the seeding writes are
            // made as an operator.
            r.auth.uid = "seeder";
            r.deadline = CloudRequest::Deadline::clock::now() + std::chrono::seconds(5);
            return store->Run(r).ok;
        };
        for (const std::string& id : banned) {
            ASSERT_TRUE(seed(CloudPath::Literal("PlayerBanned").Child(id), true));
            ASSERT_TRUE(seed(CloudPath::Literal("Profile").Child(id), {{"id", id}, {"gems", 1}}));
            for (TournamentType type : {TournamentType::normal, TournamentType::legend})
                ASSERT_TRUE(seed(TournamentPaths::Entry(type, id), {{"id", id}, {"wave", 3}}));
        }
        // An entry that is present but false is not a ban. If the command went by the key alone,
        // it would list nine removals instead of six and the size checks below would fail.
        ASSERT_TRUE(seed(CloudPath::Literal("PlayerBanned/forgiven"), false));
    }
    // Both runs pass the same key and the same game folder, since the id printed by the first run
    // has to be the player who signs in on the second.
    const std::string key(40, 'k');
    auto run = [&](const std::string& url, int* status) {
        return ModerateRun("LANEWARDEN_CLOUD_URL=" + url + " LANEWARDEN_OPERATOR_KEY=" + key + " " + LANEWARDEN_BIN +
                               " --data-dir " + (root / "game").string() + " moderate clear-banned",
                           status);
    };
    std::vector<std::string> paths;
    // The expected order is by player first and then by place: all three of bad-a's records come
    // before bad-b's.
    for (const std::string& id : banned)
        for (const char* place : {"Profile/", "Tournament/normal/playerDatas/", "Tournament/legend/playerDatas/"})
            paths.push_back(place + id);
    // The lines of `out` that name a removal, in order.
    auto removals = [&](const std::string& out) {
        std::vector<std::string> lines;
        std::istringstream in(out);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Profile/", 0) == 0 || line.rfind("Tournament/", 0) == 0)
                lines.push_back(line);
        return lines;
    };

    // Declared outside both blocks because the first run finds the id and the second server is
    // started with it.
    std::string id;
    {
        test::CloudServerProcess server;
        ASSERT_TRUE(server.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string()));
        int status = -1;
        std::string out = run(server.url, &status);
        EXPECT_NE(status, 0) << out;
        std::vector<std::string> lines = removals(out);
        ASSERT_EQ(lines.size(), paths.size()) << out;
        for (size_t i = 0; i < lines.size(); ++i) {
            SCOPED_TRACE(lines[i]);
            // Only the start of the line is compared, so the text after "failed" is free to vary.
            EXPECT_EQ(lines[i].rfind(paths[i] + ": failed", 0), 0u);
        }
        size_t at = out.find("signed in as ");
        ASSERT_NE(at, std::string::npos) << out;
        // "signed in as " is 13 characters long, so the id runs from at + 13 to the end of that
        // line.
        id = out.substr(at + 13, out.find('\n', at) - at - 13);
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    {
        test::CloudServerProcess server;
        // This server opens the folder the first one left, so six "removed" lines also show that
        // the refused run deleted nothing.
        ASSERT_TRUE(server.Start(LW_CLOUD_SERVER_BIN, (root / "cloud").string(), {"--operators", id}));
        int status = -1;
        std::string out = run(server.url, &status);
        EXPECT_EQ(status, 0) << out;
        std::vector<std::string> lines = removals(out);
        ASSERT_EQ(lines.size(), paths.size()) << out;
        for (size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(lines[i], paths[i] + ": removed");
        EXPECT_EQ(server.Stop(SIGTERM), 0);
    }
    fs::remove_all(root);
}

} // namespace
} // namespace lw
