/*
 * Drives the static calls of CloudDatabaseManager against a store in the test's own folder and
 * checks when their callbacks come and with which flags. The fixture signs in and then opens the
 * store as that player; Read and Write turn the asynchronous calls into plain results by stepping
 * frames until the callback has run. Steps within a test often build on one node, the player's
 * own, so their order matters. Connection, manager and client are taken away in turn to see how
 * calls fail.
 */
#include "CloudTestSupport.h"

namespace lw {
namespace {

class CloudDatabaseManagerTest : public CloudServicesTest {
protected:
    // Sign-in comes first because UseStore copies the current user into the client it makes.
    // "operator-1" is the id that Seed writes under, so it has to be on the operators' list.
    CloudDatabaseManagerTest() {
        id = SignIn();
        UseStore({"operator-1"});
    }

    // Reads a node through the manager; null when the read failed.
    std::optional<nlohmann::json> Read(const CloudPath& path) {
        bool done = false;
        std::optional<nlohmann::json> got;
        // Two kinds of nothing come out of here: a null snapshot leaves the optional empty, while
        // an empty node gives an optional that holds JSON null. Callers tell a failed read from a
        // missing value by that.
        CloudDatabaseManager::DownloadDatabase(path, [&](const CloudSnapshot* s) {
            done = true;
            if (s)
                got = s->value;
        });
        EXPECT_TRUE(Wait([&] { return done; }));
        return got;
    }
    bool Write(const CloudPath& path, nlohmann::json value) {
        bool done = false, ok = false;
        CloudDatabaseManager::UploadDatabase(path, std::move(value), [&](bool r) { done = true, ok = r; });
        // A refused write must still answer: silence would fail this check after kWaitSeconds,
        // even where the caller expects false.
        EXPECT_TRUE(Wait([&] { return done; }));
        return ok;
    }
    CloudPath Mine() const { return CloudPath::Literal("Profile/").Child(id); }

    std::string id;
};

TEST_F(CloudDatabaseManagerTest, WritesReadsAndRemovalsGoThroughWithTheirFlagsOnALaterFrame) {
    ASSERT_FALSE(id.empty());
    bool called = false;
    CloudOperation op = CloudDatabaseManager::UploadDatabaseJson(
        Mine(), R"({"playerName": "Ann", "vipLevel": 3, "heroes": [4, 5]})", [&](bool ok) {
            called = true;
            EXPECT_TRUE(ok);
        });
    EXPECT_TRUE(op);
    EXPECT_FALSE(called) << "never inside the call";
    ASSERT_TRUE(Wait([&] { return called; }));

    std::optional<nlohmann::json> back = Read(Mine());
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ((*back)["playerName"], "Ann");
    EXPECT_TRUE((*back)["vipLevel"].is_number_integer()) << "a whole number reads back as an integer";
    EXPECT_EQ((*back)["heroes"], nlohmann::json::array({4, 5}));

    // A value of none removes the node, and that counts as success.
    EXPECT_TRUE(Write(Mine(), nullptr));
    EXPECT_TRUE(Read(Mine())->is_null());
    // Puts a value back, as the null write above has already emptied the node and the delete needs
    // something to remove.
    ASSERT_TRUE(Write(Mine(), nlohmann::json{{"vipLevel", 1}}));
    bool removed = false;
    // The flag takes the result itself, so a failed delete would keep the wait going to its time
    // limit and then fail the check after it.
    CloudDatabaseManager::DeleteDatabase(Mine(), [&](bool ok) { removed = ok; });
    Wait([&] { return removed; });
    EXPECT_TRUE(removed);
    std::optional<nlohmann::json> gone = Read(Mine());
    ASSERT_TRUE(gone.has_value()) << "a node that holds nothing is a snapshot, not a failure";
    EXPECT_TRUE(gone->is_null());
}

TEST_F(CloudDatabaseManagerTest, OfflineReadsAnswerInsideTheCallAndOfflineWritesFailWithoutBeingKept) {
    // UseStore gave the client Reachability::IsReachable to ask, and this source makes the answer
    // false.
    GoOffline();
    int reads = 0;
    CloudDatabaseManager::DownloadDatabase(Mine(), [&](const CloudSnapshot* s) {
        ++reads;
        EXPECT_EQ(s, nullptr);
    });
    CloudDatabaseManager::DownloadQuery(CloudQuery::OrderByKey(CloudPath::Literal("Profile")),
                                        [&](const CloudSnapshot* s) {
                                            ++reads;
                                            EXPECT_EQ(s, nullptr);
                                        });
    EXPECT_EQ(reads, 2) << "before the handle is returned";

    std::vector<bool> answers;
    bool updated = false;
    CloudDatabaseManager::UploadDatabase(Mine(), nlohmann::json{{"vipLevel", 7}},
                                         [&](bool r) { answers.push_back(r); });
    CloudDatabaseManager::UploadDatabaseJson(Mine(), R"({"vipLevel": 8})", [&](bool r) { answers.push_back(r); });
    CloudDatabaseManager::DeleteDatabase(Mine(), [&](bool r) { answers.push_back(r); });
    // The result callback folds both flags into one, so false in the list means neither success
    // nor commit.
    CloudDatabaseManager::RunTransaction(
        Mine(),
        [&updated](nlohmann::json&) {
            updated = true;
            return CloudUpdate::Commit;
        },
        [&](bool success, bool committed) { answers.push_back(success || committed); });
    EXPECT_TRUE(answers.empty()) << "writes answer on a later frame";
    driver.Step(2);
    EXPECT_EQ(answers, (std::vector<bool>{false, false, false, false}));
    EXPECT_FALSE(updated);
    // Back online, a queued write would show up as vipLevel 7 or 8; the empty node rules out both.
    GoOffline(false);
    EXPECT_TRUE(Read(Mine())->is_null()) << "the offline write was not queued";
}

TEST_F(CloudDatabaseManagerTest, EveryOperationFailsOnTheNextFrameWithoutAManagerOrAClient) {
    // The order of the passes matters: the first destroys the manager the fixture made, and the
    // second makes a new one with Init before taking its client away.
    for (bool manager : {false, true}) {
        SCOPED_TRACE(manager ? "no client" : "no manager");
        if (manager) {
            CloudDatabaseManager::Init();
            driver.Step();
            CloudDatabaseManager::SetDatabase(nullptr);
        } else {
            Destroy(CloudDatabaseManager::Instance()->gameObject());
            driver.Step();
        }
        std::vector<std::string> answers;
        // Builds a callback that logs its name and result, such as "set-" for a failed write, so
        // one list shows both outcome and order.
        auto done = [&](const char* name) {
            return [&answers, name](bool ok) { answers.push_back(std::string(name) + (ok ? "+" : "-")); };
        };
        EXPECT_FALSE(CloudDatabaseManager::UploadDatabaseJson(Mine(), "{}", done("json")));
        EXPECT_FALSE(CloudDatabaseManager::UploadDatabase(Mine(), 1, done("set")));
        EXPECT_FALSE(CloudDatabaseManager::DeleteDatabase(Mine(), done("remove")));
        EXPECT_FALSE(CloudDatabaseManager::DownloadDatabase(
            Mine(), [&](const CloudSnapshot* s) { answers.push_back(s ? "read+" : "read-"); }));
        EXPECT_FALSE(CloudDatabaseManager::DownloadQuery(CloudQuery::OrderByKey(Mine()), [&](const CloudSnapshot* s) {
            answers.push_back(s ? "query+" : "query-");
        }));
        EXPECT_FALSE(CloudDatabaseManager::RunTransaction(
            Mine(), [](nlohmann::json&) { return CloudUpdate::Commit; },
            [&](bool success, bool committed) { answers.push_back(success || committed ? "tx+" : "tx-"); }));
        EXPECT_TRUE(answers.empty());
        // One frame is enough for all six, and they answer in the order in which they were called.
        driver.Step();
        EXPECT_EQ(answers, (std::vector<std::string>{"json-", "set-", "remove-", "read-", "query-", "tx-"}));
    }
}

TEST_F(CloudDatabaseManagerTest, AStoppedOrCancelledOperationNeverCallsBack) {
    CloudDatabaseManager::StopProcess({});
    int calls = 0;
    CloudOperation op =
        CloudDatabaseManager::UploadDatabase(Mine(), nlohmann::json{{"vipLevel", 2}}, [&](bool) { ++calls; });
    CloudDatabaseManager::StopProcess(op);
    // Three ways to go silent are tried: by handle, by a token's scope, and by the scene, which
    // covers the last read because it passes no token.
    CancelScope board;
    CloudDatabaseManager::DownloadDatabase(
        Mine(), [&](const CloudSnapshot*) { ++calls; }, board.Token());
    board.Cancel();
    CloudDatabaseManager::DownloadDatabase(Mine(), [&](const CloudSnapshot*) { ++calls; });
    CancelScope::CancelScene();
    driver.Step(60);
    EXPECT_EQ(calls, 0);
    // Stopping only drops the callback. The condition reads the node again on each try until it
    // holds the value; these reads start after CancelScene and still answer, so that call silences
    // earlier work only.
    EXPECT_TRUE(Wait([&] {
        return Read(Mine()) == nlohmann::json{{"vipLevel", 2}};
    })) << "the stopped write still landed";
}

TEST_F(CloudDatabaseManagerTest, ASecondManagerGoesAndTheFirstStays) {
    CloudDatabaseManager* first = CloudDatabaseManager::Instance();
    CreateObject("CloudDatabase-System")->AddComponent<CloudDatabaseManager>();
    driver.Step();
    EXPECT_EQ(CloudDatabaseManager::Instance(), first);
    std::vector<CloudDatabaseManager*> all;
    driver.engine().FindObjectsOfType(all);
    EXPECT_EQ(all.size(), 1u);
}

TEST_F(CloudDatabaseManagerTest, TransactionsTellSuccessAndTheirOwnCommitApart) {
    CloudPath counter = Mine();
    struct Case {
        const char* name;
        bool abort;
        bool success, committed;
    };
    // First on an empty node: an abort leaves it empty (no success); then
    // a commit; then an abort on a node that holds a value (success, not ours).
    const Case cases[] = {{"abort on nothing", true, false, false},
                          {"commit", false, true, true},
                          {"abort on a value", true, true, false}};
    // The cases share one node and build on each other, so they can't be reordered: the last needs
    // the value that the second stores.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both flags start as the opposite of what is expected, so a callback that left them alone
        // would fail.
        bool done = false, success = !c.success, committed = !c.committed;
        CloudDatabaseManager::RunTransaction(
            counter,
            [abort = c.abort](nlohmann::json& data) {
                if (abort)
                    return CloudUpdate::Abort;
                // An empty node is JSON null, not an integer, so the commit stores 1; on a node
                // that held 1 it would store 2.
                data = data.is_number_integer() ? data.get<int64_t>() + 1 : 1;
                return CloudUpdate::Commit;
            },
            [&](bool s, bool k) { done = true, success = s, committed = k; });
        ASSERT_TRUE(Wait([&] { return done; }));
        EXPECT_EQ(success, c.success);
        EXPECT_EQ(committed, c.committed);
    }
    EXPECT_EQ(Read(counter), nlohmann::json(1));
}

TEST_F(CloudDatabaseManagerTest, OrderedQueriesKeepTheirLimits) {
    CloudPath tops = CloudPath::Literal("Tournament/normal/playerDatas");
    for (auto [who, wave] : {std::pair{"p1", 5}, {"p2", 9}, {"p3", 7}})
        ASSERT_TRUE(Seed(tops.Child(who), {{"wave", wave}}));
    struct Case {
        uint32_t last;
        std::vector<std::string> keys;
    };
    // Sorted by wave the children are p1 (5), p3 (7), p2 (9). The limit keeps the high end but in
    // rising order, so 2 gives p3, p2; 0 gives nothing and 10 gives all three.
    const Case cases[] = {{0, {}}, {1, {"p2"}}, {2, {"p3", "p2"}}, {10, {"p1", "p3", "p2"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.last);
        bool done = false;
        std::vector<std::string> keys;
        CloudDatabaseManager::DownloadQuery(CloudQuery::OrderByChild(tops, "wave").LimitToLast(c.last),
                                            [&](const CloudSnapshot* s) {
                                                // Set before the assertion, which leaves this
                                                // callback when it fails; otherwise a null snapshot
                                                // would hold up the wait as well.
                                                done = true;
                                                ASSERT_NE(s, nullptr);
                                                for (const auto& [key, value] : s->children)
                                                    keys.push_back(key);
                                            });
        ASSERT_TRUE(Wait([&] { return done; }));
        EXPECT_EQ(keys, c.keys);
    }
}

TEST_F(CloudDatabaseManagerTest, PathsFromBadIdsAndWritesOutsideThePlayersOwnRecordsAreRefused) {
    // An empty id never addresses the parent map.
    EXPECT_FALSE(Write(CloudPath::Literal("Profile/").Child(""), nlohmann::json{{"x", 1}}));
    EXPECT_FALSE(Write(CloudPath::Literal("Profile/").Child("a.b"), 1));
    // Reads the parent to show that neither write above landed there under a changed path.
    EXPECT_TRUE(Read(CloudPath::Literal("Profile"))->is_null());
    // Somebody else's profile, the ban list and the version record are not the player's.
    EXPECT_FALSE(Write(CloudPath::Literal("Profile/").Child("someone-else"), nlohmann::json{{"x", 1}}));
    EXPECT_FALSE(Write(CloudPath::Literal("PlayerBanned/").Child(id), false));
    EXPECT_FALSE(Write(CloudPath::Literal("Version/Android/"), "0.0.1"));
    // The same kind of write goes through on the player's own node, so the refusals come from the
    // paths and not from a client that can't write.
    EXPECT_TRUE(Write(Mine(), nlohmann::json{{"x", 1}}));
}

} // namespace
} // namespace lw
