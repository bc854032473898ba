// The contract that every cloud database client keeps (ICloudDatabase.h),
// run against the local store and against the REST client talking to the
// loopback server.
#include "CloudTestWorld.h"

#include "platform/MainThread.h"
#include "platform/cloud/CloudValue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <limits>

namespace lw {
namespace {

using json = nlohmann::json;

// Each TEST_P body below runs once per backend kind given in the instantiation at the end, so a
// behaviour checked here must hold for both stores. Every run gets a world of its own from
// SetUp(), with alice and bob as two ordinary players. The tests mostly go through the blocking
// helpers (Write, Read, RunQuery, Transact), and call the client directly with Pump() when the
// moment of the callback itself matters.
class CloudContractTest : public ::testing::TestWithParam<CloudBackendKind> {
protected:
    // A failed ASSERT leaves only this method. GoogleTest then skips the test body but still calls
    // TearDown(), which must therefore cope with a world that was never made.
    void SetUp() override {
        world = MakeCloudTestWorld(GetParam());
        ASSERT_TRUE(world);
        ASSERT_TRUE(world->Start());
        alice = world->Client("alice");
        bob = world->Client("bob");
        ASSERT_TRUE(alice.db && bob.db);
    }
    // The order matters: the clients are let go while the world they talk to still stands, then
    // the world stops, and the main thread's queue is emptied last so that work left over from one
    // test does not run during the next.
    void TearDown() override {
        alice = {};
        bob = {};
        if (world)
            world->Stop();
        MainThread::Drain();
    }

    // An operator's client (for the nodes players may not write).
    CloudTestClient Operator() {
        // The rules know operators by uid, and the uid is known only once the client exists, so
        // the client is made first and named an operator afterwards. The uid is passed in a list,
        // so several operators would go into one call.
        CloudTestClient op = world->Client("operator");
        world->SetOperators({op.uid});
        return op;
    }

    // Declared ahead of the clients because members are destroyed in reverse order: should
    // TearDown() not have cleared them, the clients would still go before their world.
    std::unique_ptr<CloudTestWorld> world;
    CloudTestClient alice;
    CloudTestClient bob;
};

TEST_P(CloudContractTest, ValuesReadBackInTheirKinds) {
    // The written and expected values are kept apart because the store normalizes some of them:
    // 3.0 comes back as the integer 3, a null member is dropped from its object, and an empty
    // object reads back as null. A null between two array elements stays, since dropping it would
    // shift the elements behind it.
    struct Case {
        const char* name;
        json written;
        json expected;
    };
    const Case cases[] = {
        {"true", true, true},
        {"false", false, false},
        {"int64 max", std::numeric_limits<int64_t>::max(), std::numeric_limits<int64_t>::max()},
        {"int64 min", std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::min()},
        {"double", 1.25, 1.25},
        {"negative double", -0.5e-7, -0.5e-7},
        {"integral double", 3.0, 3},
        {"string", "caf\xc3\xa9 \"quoted\" & more", "caf\xc3\xa9 \"quoted\" & more"},
        {"object", json{{"a", 1}, {"b", json{{"c", "x"}}}}, json{{"a", 1}, {"b", json{{"c", "x"}}}}},
        {"array", json::array({1, "two", 3.5}), json::array({1, "two", 3.5})},
        {"array of objects", json::array({json{{"Item1", 2}, {"Item2", 0}}}),
         json::array({json{{"Item1", 2}, {"Item2", 0}}})},
        {"array with a hole", json::array({1, nullptr, 3}), json::array({1, nullptr, 3})},
        {"null inside an object", json{{"a", 1}, {"b", nullptr}}, json{{"a", 1}}},
        {"empty object", json::object(), nullptr},
    };
    // All cases share one path, so each write also has to replace whatever kind the case before it
    // left there. The closing empty object takes the place of an array or object and leaves
    // nothing at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudPath path = CloudPath::Literal("Profile").Child(alice.uid).Child("v");
        ASSERT_TRUE(Write(*alice.db, path, c.written).ok);
        CloudSnapshot snap = Read(*alice.db, path);
        ASSERT_TRUE(snap.ok) << snap.message;
        EXPECT_EQ(snap.value, c.expected);
        // The JSON library treats 3 and 3.0 as equal, so the comparison above cannot tell them
        // apart. This line checks that whole numbers come back as integers and fractions do not.
        EXPECT_EQ(snap.value.is_number_integer(), c.expected.is_number_integer());
        EXPECT_EQ(snap.Exists(), !c.expected.is_null());
    }
}

TEST_P(CloudContractTest, NullRemovesAndEmptyParentsVanish) {
    CloudPath mine = CloudPath::Literal("Profile").Child(alice.uid);
    // The leaf lies two levels below the player's node, so removing it must take away the emptied
    // "a" and then the player's node as well.
    ASSERT_TRUE(Write(*alice.db, mine.Child("a").Child("b"), 1).ok);
    ASSERT_TRUE(Write(*alice.db, mine.Child("a").Child("b"), nullptr).ok);
    EXPECT_FALSE(Read(*alice.db, mine).Exists());
    // Reading the whole map shows that the player's key itself is gone, and not merely that it
    // reads as null. If the map has vanished too, contains() on a null value is simply false.
    EXPECT_FALSE(Read(*alice.db, CloudPath::Literal("Profile")).value.contains(alice.uid));

    ASSERT_TRUE(Write(*alice.db, mine, json{{"name", "A"}, {"level", 2}}).ok);
    ASSERT_TRUE(Remove(*alice.db, mine.Child("name")).ok);
    // The extra parentheses are needed: the preprocessor does not see braces as grouping, and
    // would take the comma inside them for a separator between macro arguments.
    EXPECT_EQ(Read(*alice.db, mine).value, (json{{"level", 2}}));
    ASSERT_TRUE(Remove(*alice.db, mine).ok);
    EXPECT_FALSE(Read(*alice.db, mine).Exists());
    // Removing what is not there succeeds.
    EXPECT_TRUE(Remove(*alice.db, mine).ok);
}

TEST_P(CloudContractTest, UpdateReplacesNamedChildrenWhole) {
    CloudPath mine = CloudPath::Literal("Profile").Child(alice.uid);
    ASSERT_TRUE(Write(*alice.db, mine, json{{"a", json{{"x", 1}, {"y", 2}}}, {"b", 1}, {"c", 1}}).ok);
    // One update covers each kind of change. "a" is replaced and not merged, so x and y go and
    // only z stays; "b" is removed by its null; "d" is added; and "c", which the update does not
    // name, keeps its 1.
    ASSERT_TRUE(UpdateChildren(*alice.db, mine, json{{"a", json{{"z", 3}}}, {"b", nullptr}, {"d", "new"}}).ok);
    EXPECT_EQ(Read(*alice.db, mine).value, (json{{"a", json{{"z", 3}}}, {"c", 1}, {"d", "new"}}));
}

TEST_P(CloudContractTest, RawJsonGoesInAndComesOut) {
    CloudPath mine = CloudPath::Literal("Backup").Child(alice.uid);
    CloudResult done;
    bool called = false;
    // The text follows the same rules as a JSON value. The null "Name" is dropped, which leaves
    // "keysString" empty, so that goes too and only {"keysInt":{"Gem":5}} remains.
    alice.db->SetJson(mine, R"({"keysInt":{"Gem":5},"keysString":{"Name":null}})", [&](const CloudResult& r) {
        done = r;
        called = true;
    });
    ASSERT_TRUE(Pump([&] { return called; }));
    ASSERT_TRUE(done.ok);
    EXPECT_EQ(Read(*alice.db, mine).RawJson(), R"({"keysInt":{"Gem":5}})");

    // The flag is reset because the next call reuses it. Text that does not parse is reported
    // through the callback as InvalidData, just like a refusal by the store, so callers have one
    // place to look for errors.
    called = false;
    alice.db->SetJson(mine, "{not json", [&](const CloudResult& r) {
        done = r;
        called = true;
    });
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_EQ(done.error, CloudError::InvalidData);
    // A node that does not exist is still valid JSON when asked for as text: the word null, not an
    // empty string.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Profile").Child("nobody")).RawJson(), "null");
}

TEST_P(CloudContractTest, BadKeysAreRefusedBeforeAnyCall) {
    // One byte over the limit. Further down, a key of exactly kMaxKeyBytes is accepted, so the
    // limit itself is still allowed. It counts bytes, not characters.
    const std::string tooLong(CloudPath::kMaxKeyBytes + 1, 'k');
    // The last ones are not UTF-8: a stray byte, a cut sequence, an overlong form, a surrogate, past U+10FFFF.
    const char* bad[] = {
        "",       "a/b", "a.b",  "a#b",     "a$b",      "a[b",          "a]b",          "a\x01z",
        "a\x7fz", "\t",  "\xff", "caf\xc3", "\xc0\x80", "\xe0\x80\x80", "\xed\xa0\x80", "\xf4\x90\x80\x80"};
    // Child() does not report a bad key itself; the path only becomes invalid. The refusal shows
    // up in Valid(), or as InvalidPath from the first call that uses the path.
    for (const char* key : bad) {
        SCOPED_TRACE(key);
        CloudPath path = CloudPath::Literal("Profile").Child(key);
        EXPECT_FALSE(path.Valid());
        CloudResult r = Write(*alice.db, path, 1);
        EXPECT_FALSE(r.ok);
        EXPECT_EQ(r.error, CloudError::InvalidPath);
    }
    EXPECT_FALSE(CloudPath::Literal("Profile").Child(tooLong).Valid());
    EXPECT_TRUE(CloudPath::Literal("Profile").Child(std::string(CloudPath::kMaxKeyBytes, 'k')).Valid());
    // Sequences of two, three and four bytes, ending with U+10FFFF, the highest code point there
    // is. Its neighbour one higher is the last of the refused keys above.
    for (const char* text : {"caf\xc3\xa9", "\xe2\x82\xac", "\xf0\x9f\x8f\xb0", "\xf4\x8f\xbf\xbf"})
        EXPECT_TRUE(CloudPath::Literal("Profile").Child(text).Valid()) << text;
    // An empty id never addresses the parent map, even further down the path.
    EXPECT_FALSE(CloudPath::Literal("ArenaVer3/playerDatas/").Child("").Child("x").Valid());
    // Were the empty key skipped, this read would answer with the records of all players in place
    // of one. It has to fail instead.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("ArenaVer3/playerDatas/").Child("")).error, CloudError::InvalidPath);

    // Literal() forgives a single trailing slash and drops it. A second slash, as in "a/b//",
    // would leave an empty key behind, so it is refused like a leading slash or a doubled one.
    EXPECT_EQ(CloudPath::Literal("Version/Android/").String(), "Version/Android");
    for (const char* literal : {"", "/", "/a", "a//b", "a/b//", "a.b/c"})
        EXPECT_FALSE(CloudPath::Literal(literal).Valid()) << literal;

    // A value whose own keys are bad is refused whole.
    CloudPath mine = CloudPath::Literal("Profile").Child(alice.uid);
    // The good key "ok" must not be written beside the refused one; the read at the end of the
    // test finds the node still empty.
    EXPECT_EQ(Write(*alice.db, mine, json{{"ok", 1}, {"bad.key", 2}}).error, CloudError::InvalidData);
    // Names in an update may be paths of several keys, so slashes are allowed between keys but not
    // at either end or doubled. Unlike in Literal(), a single trailing slash is refused here.
    for (const char* name : {"a//b", "/a", "a/", "a/b.c", "a/$b"})
        EXPECT_EQ(UpdateChildren(*alice.db, mine, json{{name, 1}}).error, CloudError::InvalidData) << name;
    EXPECT_FALSE(Read(*alice.db, mine).Exists());
}

// {".sv": "timestamp"} becomes the store's time before the rules judge the
// value, in a set, an update and a transaction alike.
TEST_P(CloudContractTest, ServerTimestampsAreTheStoresTime) {
    // Taken before the first write, so no timestamp the store fills in may be earlier.
    // Milliseconds since the epoch, the unit the stored numbers are compared in.
    const int64_t since =
        std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    const json stamp = {{".sv", "timestamp"}};
    CloudPath mine = CloudPath::Literal("Profile").Child(alice.uid);
    ASSERT_TRUE(Write(*alice.db, mine, json{{"set", stamp}, {"name", "a"}}).ok);
    // The name is a path, so the stamp lands two levels down, at "up" and then "dated". The
    // placeholder has to be replaced there as well, not only in direct children.
    ASSERT_TRUE(UpdateChildren(*alice.db, mine, json{{"up/dated", stamp}}).ok);
    // The rule there wants a number that never goes down.
    CloudPath lastRoom = CloudPath::Literal("ArenaVer3/rankDatas/1/info/lastRoom");
    ASSERT_TRUE(Write(*alice.db, lastRoom, stamp).ok);
    // Looking up a missing member of this non-const copy yields null, so a stamp that was never
    // written fails the integer check below and does not crash the test. A placeholder stored as
    // it stands would be an object and fail there too.
    json stored = Read(*alice.db, mine).value;
    for (const json& at : {stored["set"], stored["up"]["dated"], Read(*alice.db, lastRoom).value}) {
        ASSERT_TRUE(at.is_number_integer()) << stored;
        EXPECT_GE(at.get<int64_t>(), since);
        // The upper bound leaves a full minute for a slow run, while still catching a value in the
        // wrong unit or from a clock far ahead.
        EXPECT_LT(at.get<int64_t>(), since + 60000);
    }
    EXPECT_EQ(stored["name"], "a");
}

// One update may name several places anywhere below its node: all are written
// or none is, and the rules judge every one.
TEST_P(CloudContractTest, AMultiPathUpdateIsAllOrNothing) {
    const std::string a = alice.uid;
    const std::string b = bob.uid;
    // The record starts with a field that no later update names, so that a write replacing the
    // record whole would show in the final read.
    ASSERT_TRUE(Write(*alice.db, CloudPath::Literal("Profile").Child(a), json{{"keep", 1}, {"n", 1}}).ok);
    struct Case {
        const char* behaviour;
        json children;
        CloudError error;
    };
    const Case cases[] = {
        {"one of the places is somebody else's: nothing is written",
         {{"Profile/" + a + "/n", 2}, {"Profile/" + b + "/n", 2}},
         CloudError::Denied},
        {"a place below another named one is refused",
         {{"Profile/" + a, 1}, {"Profile/" + a + "/n", 2}},
         CloudError::InvalidData},
        {"a deep name and a bad one: nothing is written",
         {{"Profile/" + a + "/n", 2}, {"Profile/" + a + "/x.y", 2}},
         CloudError::InvalidData},
        {"places of one's own, in two records",
         {{"Profile/" + a + "/n", 3}, {"Backup/" + a + "/at/wave", 4}},
         CloudError::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.behaviour);
        // The empty path stands for the root, so the names in the update start at the top-level
        // nodes. The rules refuse a player's read there, yet an update passes as long as every
        // named place is the player's own.
        CloudResult r = UpdateChildren(*alice.db, CloudPath(), c.children);
        EXPECT_EQ(r.error, c.error);
        EXPECT_EQ(r.ok, c.error == CloudError::None);
    }
    // "keep" is still there, so neither the bare 1 meant for the whole record nor the accepted
    // change of "n" replaced it. The 3 comes from the last case, the only one accepted.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Profile").Child(a)).value, (json{{"keep", 1}, {"n", 3}}));
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Backup").Child(a)).value, (json{{"at", {{"wave", 4}}}}));
    // Bob reads his own record to see that the refused update did not leave its permitted half or
    // its forbidden half with him.
    EXPECT_FALSE(Read(*bob.db, CloudPath::Literal("Profile").Child(b)).Exists());
}

TEST_P(CloudContractTest, QueriesOrderByChildThenKey) {
    CloudPath list = CloudPath::Literal("Tournament/normal/playerDatas");
    // An operator writes each player's entry (the rules refuse a player's
    // entry without a usable wave); the keys are the players' ids.
    CloudTestClient op = Operator();
    struct Entry {
        std::string who;
        json wave;
    };
    // One entry for each kind of value that sorts differently, listed out of order. A null wave
    // means that the record is written without the field at all, which is the case that must sort
    // first.
    const std::vector<Entry> entries = {
        {"p-str-b", "b"},   {"p-none", nullptr},       {"p-true", true}, {"p-ten", 10},
        {"p-false", false}, {"p-obj", json{{"x", 1}}}, {"p-two-b", 2},   {"p-two-a", 2},
        {"p-neg", -1},      {"p-half", 1.5},           {"p-str-B", "B"}, {"p-str-a", "a"},
    };
    // The keys in the store are uids, which the test does not choose, so expectations are written
    // with the readable names and translated through this map.
    std::map<std::string, std::string> uidOf;
    for (const auto& e : entries) {
        CloudTestClient c = world->Client(e.who);
        uidOf[e.who] = c.uid;
        json record = {{"id", c.uid}};
        if (!e.wave.is_null())
            record["wave"] = e.wave;
        ASSERT_TRUE(Write(*op.db, list.Child(c.uid), record).ok);
    }
    // Reads the order from the snapshot's children, since the JSON object in its value sorts its
    // members by key and would hide the order of the query.
    auto order = [&](const CloudQuery& q) {
        CloudSnapshot snap = RunQuery(*alice.db, q);
        EXPECT_TRUE(snap.ok) << snap.message;
        std::vector<std::string> whoList;
        for (const auto& [key, value] : snap.children)
            for (const auto& [who, uid] : uidOf)
                if (uid == key)
                    whoList.push_back(who);
        return whoList;
    };
    // Ties (the two 2s) go by key, that is by the players' ids.
    std::vector<std::string> twos = {"p-two-a", "p-two-b"};
    // Which of the two uids is lower is not known in advance, so the expected order is worked out
    // with the comparison the queries themselves use for keys.
    if (CloudQuery::CompareKeys(uidOf["p-two-a"], uidOf["p-two-b"]) > 0)
        std::swap(twos[0], twos[1]);
    // The order runs by kind first: missing, false, true, numbers, strings, objects. Within the
    // kinds, numbers go by size (-1, 1.5, 2, 2, 10) and strings by byte, which puts "B" before
    // "a".
    const std::vector<std::string> all = {"p-none", "p-false", "p-true",  "p-neg",   "p-half",  twos[0],
                                          twos[1],  "p-ten",   "p-str-B", "p-str-a", "p-str-b", "p-obj"};
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave")), all);
    // A limit of 0 is a real limit that keeps nothing; it must not be taken for no limit at all.
    // The limits of 50 further down exceed the twelve entries and must return them all.
    EXPECT_TRUE(order(CloudQuery::OrderByChild(list, "wave").LimitToFirst(0)).empty());
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").LimitToFirst(1)), std::vector<std::string>{"p-none"});
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").LimitToLast(1)), std::vector<std::string>{"p-obj"});
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").LimitToLast(50)), all);
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").LimitToFirst(50)), all);
    // LimitToLast() picks from the end but keeps the ascending order, so the highest entry comes
    // last, not first.
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").LimitToLast(3)),
              (std::vector<std::string>{"p-str-a", "p-str-b", "p-obj"}));
    // Both bounds are inclusive: the two 2s and the 10 are in, while 1.5 below and the strings
    // above are out.
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").StartAt(2).EndAt(10)),
              (std::vector<std::string>{twos[0], twos[1], "p-ten"}));
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").EqualTo(2)), twos);
    // A bound also cuts by kind. Every number sorts before every string, so starting at "a" skips
    // them all, and "B" as well, because it sorts before "a".
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").StartAt("a").LimitToFirst(1)),
              std::vector<std::string>{"p-str-a"});
    // An entry without the field sorts before false, so it falls within this upper bound too; true
    // is the first one left out.
    EXPECT_EQ(order(CloudQuery::OrderByChild(list, "wave").EndAt(false)),
              (std::vector<std::string>{"p-none", "p-false"}));
    // The highest 50 "wave" entries, as the tournament list asks for them.
    CloudSnapshot top = RunQuery(*alice.db, CloudQuery::OrderByChild(list, "wave").LimitToLast(50));
    EXPECT_EQ(top.value.size(), entries.size());
    // A query of a node that holds nothing keeps nothing.
    CloudSnapshot none =
        RunQuery(*alice.db, CloudQuery::OrderByChild(CloudPath::Literal("Tournament/legend/playerDatas"), "wave"));
    // An empty node is a successful answer with no children, so callers can tell "nobody is listed
    // yet" from a query that failed.
    EXPECT_TRUE(none.ok);
    EXPECT_TRUE(none.children.empty());
    EXPECT_FALSE(none.Exists());
}

TEST_P(CloudContractTest, QueriesOrderByKeyAndValue) {
    CloudTestClient op = Operator();
    CloudPath node = CloudPath::Literal("Version/list");
    // A query by value runs only where the rules index the node, so the index is added before the
    // queries. The queries by key would run without it.
    world->SetRules(DeployedRulesIndexing(node, ".value"));
    ASSERT_TRUE(Write(*op.db, node, json{{"10", 1}, {"9", 5}, {"b", 3}, {"a", 3}, {"007", 0}}).ok);
    auto keys = [&](const CloudQuery& q) {
        std::vector<std::string> out;
        for (const auto& [key, value] : RunQuery(*op.db, q).children)
            out.push_back(key);
        return out;
    };
    // Keys that are plain whole numbers come first and go by size, so 9 stands before 10. "007"
    // has leading zeros, counts as text, and sorts among the letters.
    EXPECT_EQ(keys(CloudQuery::OrderByKey(node)), (std::vector<std::string>{"9", "10", "007", "a", "b"}));
    EXPECT_EQ(keys(CloudQuery::OrderByKey(node).StartAt("a")), (std::vector<std::string>{"a", "b"}));
    // The values run 0, 1, 3, 3, 5. The two 3s tie, and the key decides between "a" and "b".
    EXPECT_EQ(keys(CloudQuery::OrderByValue(node)), (std::vector<std::string>{"007", "10", "a", "b", "9"}));
    // Three malformed queries: a child with no name, a number as the bound for keys, which are
    // strings, and both limits at once. Each is refused with InvalidQuery and is not answered with
    // a guess.
    EXPECT_EQ(RunQuery(*op.db, CloudQuery::OrderByChild(node, "")).error, CloudError::InvalidQuery);
    EXPECT_EQ(RunQuery(*op.db, CloudQuery::OrderByKey(node).StartAt(3)).error, CloudError::InvalidQuery);
    EXPECT_EQ(RunQuery(*op.db, CloudQuery::OrderByKey(node).LimitToFirst(1).LimitToLast(1)).error,
              CloudError::InvalidQuery);
}

// As on the hosted service: a query ordered by a child or by value runs only
// where the rules index it, and a path the rules do not list is read by
// operators only, queries included.
TEST_P(CloudContractTest, QueriesNeedAnIndexAndUnlistedPathsAreReadOnlyByOperators) {
    CloudTestClient op = Operator();
    CloudTestClient nobody = world->Client("");
    const CloudPath profiles = CloudPath::Literal("Profile");
    const CloudPath elsewhere = CloudPath::Literal("Elsewhere");
    ASSERT_TRUE(Write(*alice.db, profiles.Child(alice.uid), json{{"gems", 5}, {"level", 2}}).ok);
    ASSERT_TRUE(Write(*op.db, elsewhere, json{{"a", 1}}).ok);
    // Builds the exact text expected from both backends. It names the missing index and the path,
    // so whoever adds a new query can see what the rules lack.
    auto missing = [](const std::string& index, const std::string& path) {
        return "Index not defined, add \".indexOn\": \"" + index + "\", for path \"/" + path + "\", to the rules";
    };
    struct Case {
        const char* name;
        CloudTestClient* who;
        CloudQuery query;
        CloudError error;
        // The refusal's text, when it is the index's.
        std::string message;
    };
    const Case cases[] = {
        {"an indexed child", &nobody, CloudQuery::OrderByChild(profiles, "gems").LimitToLast(50), CloudError::None, ""},
        {"a child without an index", &alice, CloudQuery::OrderByChild(profiles, "level"), CloudError::InvalidQuery,
         missing("level", "Profile")},
        {"by value without an index", &alice, CloudQuery::OrderByValue(profiles), CloudError::InvalidQuery,
         missing(".value", "Profile")},
        {"an operator needs the index too", &op, CloudQuery::OrderByValue(elsewhere), CloudError::InvalidQuery,
         missing(".value", "Elsewhere")},
        {"by key needs no index", &alice, CloudQuery::OrderByKey(profiles).LimitToFirst(1), CloudError::None, ""},
        {"an unlisted path by key, a player", &alice, CloudQuery::OrderByKey(elsewhere), CloudError::Denied, ""},
        {"an unlisted path by key, nobody", &nobody, CloudQuery::OrderByKey(elsewhere), CloudError::Denied, ""},
        {"an unlisted path by key, an operator", &op, CloudQuery::OrderByKey(elsewhere), CloudError::None, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases only read, so they do not depend on each other. They keep two refusals apart:
        // InvalidQuery when the index is missing, whoever asks, and Denied when the path may not
        // be read.
        CloudSnapshot snap = RunQuery(*c.who->db, c.query);
        EXPECT_EQ(snap.error, c.error) << snap.message;
        EXPECT_EQ(snap.ok, c.error == CloudError::None);
        if (!c.message.empty()) {
            EXPECT_EQ(snap.message, c.message);
        }
    }
    EXPECT_EQ(Read(*alice.db, elsewhere).error, CloudError::Denied);
    // The refusal holds below the unlisted node as well, not only at the node itself.
    EXPECT_EQ(Read(*nobody.db, elsewhere.Child("a")).error, CloudError::Denied);
    EXPECT_EQ(Read(*op.db, elsewhere).value, (json{{"a", 1}}));
}

TEST_P(CloudContractTest, EightClientsIncrementOneCounterWithoutLosingAny) {
    constexpr int kClients = 8;
    constexpr int kEach = 4;
    CloudPath counter = CloudPath::Literal("ArenaVer3/rankDatas/Rank1/info/lastRoom");
    std::vector<CloudTestClient> clients;
    for (int i = 0; i < kClients; ++i)
        clients.push_back(world->Client("counter-" + std::to_string(i)));
    int done = 0, committed = 0, failed = 0;
    // The calls are started without waiting for one another, so 32 increments from eight clients
    // compete for the one node. An increment worked out from an outdated value and still written
    // would leave the final count below 32.
    for (int round = 0; round < kEach; ++round) {
        for (auto& c : clients) {
            c.db->RunTransaction(
                counter,
                [](json& data) {
                    // A counter that does not exist yet arrives as null and counts as 0, so the
                    // first commit writes 1. The function works only from the value it is handed,
                    // so it stays right if it has to run again on a newer one.
                    data = (data.is_number_integer() ? data.get<int64_t>() : 0) + 1;
                    return CloudUpdate::Commit;
                },
                [&](const CloudTransactionResult& r) {
                    ++done;
                    committed += r.committed;
                    failed += !r.ok;
                    EXPECT_TRUE(r.ok) << r.message;
                });
        }
    }
    ASSERT_TRUE(Pump([&] { return done == kClients * kEach; }, 60));
    // The callbacks count three things separately: all 32 must have answered, none may have
    // failed, and each must have committed. The stored value then confirms that no commit
    // overwrote another.
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(committed, kClients * kEach);
    EXPECT_EQ(Read(*alice.db, counter).value, kClients * kEach);
}

TEST_P(CloudContractTest, TransactionsAbortAndSayWhetherTheyCommitted) {
    CloudPath received = CloudPath::Literal("Profile").Child(alice.uid).Child("claim");
    // Take-once: commit only when nothing is there.
    auto takeOnce = [uid = alice.uid](json& data) {
        if (!data.is_null())
            return CloudUpdate::Abort;
        data = uid;
        return CloudUpdate::Commit;
    };
    CloudTransactionResult first = Transact(*alice.db, received, takeOnce);
    ASSERT_TRUE(first.ok) << first.message;
    EXPECT_TRUE(first.committed);
    EXPECT_TRUE(first.Success());
    EXPECT_EQ(first.value, alice.uid);

    // An abort is not an error: ok stays true and committed is false. The value is what the
    // transaction found, and because something was there, Success() is true, unlike for the abort
    // on an empty node below. Callers who must know whether they were the one to claim have to
    // look at committed.
    CloudTransactionResult second = Transact(*alice.db, received, takeOnce);
    EXPECT_TRUE(second.ok);
    EXPECT_FALSE(second.committed);
    EXPECT_TRUE(second.Success());
    EXPECT_EQ(second.value, alice.uid);

    // An abort on an empty node: no failure, nothing committed, and no value.
    CloudPath empty = CloudPath::Literal("Profile").Child(alice.uid).Child("never");
    CloudTransactionResult aborted = Transact(*alice.db, empty, [](json&) { return CloudUpdate::Abort; });
    EXPECT_TRUE(aborted.ok);
    EXPECT_FALSE(aborted.committed);
    EXPECT_FALSE(aborted.Success());
    EXPECT_FALSE(Read(*alice.db, empty).Exists());

    // A transaction refused by the rules fails and commits nothing.
    CloudTransactionResult denied = Transact(*alice.db, CloudPath::Literal("Profile").Child(bob.uid), [](json& d) {
        d = "mine";
        return CloudUpdate::Commit;
    });
    EXPECT_FALSE(denied.ok);
    EXPECT_EQ(denied.error, CloudError::Denied);
    EXPECT_FALSE(denied.committed);
}

TEST_P(CloudContractTest, RulesKeepPlayersToTheirOwnRecords) {
    CloudTestClient op = Operator();
    CloudTestClient nobody = world->Client("");
    const CloudPath profileA = CloudPath::Literal("Profile").Child(alice.uid);
    const CloudPath profileB = CloudPath::Literal("Profile").Child(bob.uid);
    const CloudPath room = CloudPath::Literal("ArenaVer3/rankDatas/Rank1/rooms/Room1");
    const CloudPath code = CloudPath::Literal("GiftCode/SPRING");
    struct Case {
        const char* name;
        CloudTestClient* who;
        CloudPath path;
        json value;
        bool allowed;
    };
    // The cases form one story and depend on their order, as each runs on what the accepted writes
    // before it left. "last room up" stores 3, so bob's 2 is refused as a step down; results are
    // refused until "room settled" writes false; and the ban turns bob's own profile from writable
    // to refused. A new case belongs where the state it needs already holds.
    const Case cases[] = {
        {"own profile", &alice, profileA, json{{"name", "A"}}, true},
        {"another's profile", &alice, profileB, json{{"name", "A"}}, false},
        {"another's profile field", &alice, profileB.Child("name"), "A", false},
        {"the profile map", &alice, CloudPath::Literal("Profile"), json{{alice.uid, json{{"name", "A"}}}, {bob.uid, 1}},
         false},
        {"nobody signed in", &nobody, CloudPath::Literal("Profile").Child("x"), 1, false},
        {"a ban", &alice, CloudPath::Literal("PlayerBanned").Child(bob.uid), true, false},
        {"the version", &alice, CloudPath::Literal("Version/Android/"), "9.9", false},
        {"a gift code", &alice, code.Child("max"), 1000, false},
        {"another's receipt", &alice, code.Child("received").Child(bob.uid), bob.uid, false},
        {"a receipt naming another", &alice, code.Child("received").Child(alice.uid), bob.uid, false},
        // A receipt comes only with a raise of the code's count (see the gift-code rules test).
        {"own receipt alone", &alice, code.Child("received").Child(alice.uid), alice.uid, false},
        {"own receipt again", &alice, code.Child("received").Child(alice.uid), nullptr, false},
        {"the arena switch", &alice, CloudPath::Literal("ArenaVer3/activate"), true, false},
        {"a rank's duration", &alice, CloudPath::Literal("ArenaVer3/rankDatas/Rank1/info/duration"), 1, false},
        {"last room up", &alice, CloudPath::Literal("ArenaVer3/rankDatas/Rank1/info/lastRoom"), 3, true},
        {"last room down", &bob, CloudPath::Literal("ArenaVer3/rankDatas/Rank1/info/lastRoom"), 2, false},
        {"own standing", &alice, CloudPath::Literal("ArenaVer3/playerDatas").Child(alice.uid), json{{"rank", 1}}, true},
        {"another's standing", &alice, CloudPath::Literal("ArenaVer3/playerDatas").Child(bob.uid), json{{"rank", 10}},
         false},
        {"own room entry", &bob, room.Child("playerDatas").Child(bob.uid), json{{"wave", 3}}, true},
        {"another's room entry", &alice, room.Child("playerDatas").Child(bob.uid), json{{"wave", 0}}, false},
        {"room entries while active", &alice, room.Child("playerDatas"), nullptr, false},
        {"results while active", &alice, room.Child("resultDatas"), json{{alice.uid, json{{"top", 1}}}}, false},
        {"room info", &alice, room.Child("info"), json{{"map", 1}}, true},
        {"room info again", &bob, room.Child("info"), json{{"map", 2}}, false},
        {"room reactivated", &alice, room.Child("activate"), true, false},
        {"room settled", &alice, room.Child("activate"), false, true},
        {"results once settled", &alice, room.Child("resultDatas"), json{{bob.uid, json{{"top", 1}}}}, true},
        {"results rewritten", &alice, room.Child("resultDatas"), json{{alice.uid, json{{"top", 1}}}}, false},
        {"another's result", &alice, room.Child("resultDatas").Child(bob.uid), nullptr, false},
        {"adding oneself to the results", &alice, room.Child("resultDatas").Child(alice.uid), json{{"top", 1}}, false},
        {"own result taken", &bob, room.Child("resultDatas").Child(bob.uid), nullptr, true},
        {"room entries once settled", &alice, room.Child("playerDatas"), nullptr, true},
        // The first setup of a kind is the operators'; clients only replace one with a whole period.
        {"tournament setup", &alice, CloudPath::Literal("Tournament/normal/setup"), json{{"stage", 12}}, false},
        {"tournament entries wiped", &alice, CloudPath::Literal("Tournament/normal/playerDatas"), nullptr, true},
        {"tournament entries replaced", &alice, CloudPath::Literal("Tournament/normal/playerDatas"),
         json{{bob.uid, json{{"wave", 1}}}}, false},
        {"tournament tops", &alice, CloudPath::Literal("Tournament/normal/playerTops"), json{{bob.uid, 1}}, true},
        // While clients rotate tournaments, any player may rewrite the tops.
        {"own top claimed", &bob, CloudPath::Literal("Tournament/normal/playerTops").Child(bob.uid), nullptr, true},
        {"an unknown root", &alice, CloudPath::Literal("Elsewhere"), 1, false},
        {"the operator bans", &op, CloudPath::Literal("PlayerBanned").Child(bob.uid), true, true},
        {"the banned player's profile", &bob, profileB, json{{"name", "B"}}, false},
        {"the banned player's entry", &bob, CloudPath::Literal("Tournament/legend/playerDatas").Child(bob.uid),
         json{{"wave", 9}}, false},
        {"the banned player's backup", &bob, CloudPath::Literal("Backup").Child(bob.uid), json{{"keysInt", 1}}, true},
        {"the operator sets the version", &op, CloudPath::Literal("Version/Android/"), "1.4.2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CloudResult r = Write(*c.who->db, c.path, c.value);
        // The error is checked only for refusals, and it must be Denied: a write turned down for a
        // bad path or a timeout would not show that the rules did it.
        EXPECT_EQ(r.ok, c.allowed) << r.message;
        if (!c.allowed) {
            EXPECT_EQ(r.error, CloudError::Denied);
        }
    }
    // Alice's earlier attempt to set "9.9" left no trace; what she reads is the operator's value
    // from the last case.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Version/Android/")).value, "1.4.2");

    // Backups are read only by their owners.
    EXPECT_TRUE(Read(*bob.db, CloudPath::Literal("Backup").Child(bob.uid)).Exists());
    // Neither a single backup of another player, nor the whole map, nor the root above it may be
    // read by a player; otherwise a read higher up would give away what is refused below.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Backup").Child(bob.uid)).error, CloudError::Denied);
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Backup")).error, CloudError::Denied);
    EXPECT_EQ(Read(*alice.db, CloudPath()).error, CloudError::Denied);
    EXPECT_TRUE(Read(*op.db, CloudPath::Literal("Backup")).Exists());
    // Public records are read by anybody, signed in or not.
    EXPECT_EQ(Read(*nobody.db, profileA.Child("name")).value, "A");
}

TEST_P(CloudContractTest, ACallThatHangsTimesOutOnTime) {
    alice.db->SetTimeout(0.3f);
    world->Stall(true);
    CloudSnapshot snap;
    bool called = false;
    // The steady clock is used because it does not jump when the system time is changed, which
    // would spoil the measurement.
    auto start = std::chrono::steady_clock::now();
    alice.db->Get(CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot& s) {
        snap = s;
        called = true;
    });
    ASSERT_TRUE(Pump([&] { return called; }, 10));
    // Measured before the stall is lifted, so the time is the client's own limit at work and not
    // the store's late answer.
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    world->Stall(false);
    EXPECT_FALSE(snap.ok);
    EXPECT_EQ(snap.error, CloudError::Timeout);
    // The bounds are loose on purpose: up to 3 seconds for a busy machine, and 0.25 in place of
    // the full 0.3 so that rounding in the timers does not fail the test. The lower bound catches
    // a call that gives up at once.
    EXPECT_LT(took, 3.0);
    EXPECT_GE(took, 0.25);
    // The client is usable again once the store answers.
    alice.db->SetTimeout(5);
    EXPECT_TRUE(Read(*alice.db, CloudPath::Literal("Version/Android/")).ok);
}

TEST_P(CloudContractTest, OfflineCallsFailAtOnceAndCallbacksWaitForTheFrameLoop) {
    bool called = false;
    CloudResult result;
    alice.db->Set(CloudPath::Literal("Profile").Child(alice.uid), 1, [&](const CloudResult& r) {
        result = r;
        called = true;
    });
    EXPECT_FALSE(called) << "callbacks never run inside the call";
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_TRUE(result.ok);

    alice.db->GoOffline();
    EXPECT_FALSE(alice.db->IsOnline());
    called = false;
    alice.db->Set(CloudPath::Literal("Profile").Child(alice.uid), 2, [&](const CloudResult& r) {
        result = r;
        called = true;
    });
    EXPECT_FALSE(called);
    // A single pass over the queue, with no waiting: the failure must already be queued when Set()
    // returns, as no answer from a store is needed.
    MainThread::Drain();
    ASSERT_TRUE(called) << "an offline call fails on the next frame";
    EXPECT_EQ(result.error, CloudError::Offline);
    // Bob still sees the 1 from the first write. The final read after alice is back online finds 1
    // too, so the offline write of 2 was dropped and not kept for later.
    EXPECT_EQ(Read(*bob.db, CloudPath::Literal("Profile").Child(alice.uid)).value, 1);

    alice.db->GoOnline();
    bool reachable = false;
    // The check is given once and asked again by later calls: flipping the variable is enough to
    // let the next read through. Being online by GoOnline() alone does not suffice while the check
    // says no.
    alice.db->SetReachability([&] { return reachable; });
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Profile").Child(alice.uid)).error, CloudError::Offline);
    reachable = true;
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Profile").Child(alice.uid)).value, 1);
}

TEST_P(CloudContractTest, CancelledCallsNeverCallBack) {
    int calls = 0;
    {
        // Leaving the block destroys the source, and that alone must cancel both calls made with
        // its tokens. Their callbacks would otherwise reach into objects that closed along with
        // it.
        CloudCancelSource board;
        alice.db->Get(
            CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot&) { ++calls; }, board.Token());
        alice.db->Set(
            CloudPath::Literal("Profile").Child(alice.uid), 5, [&](const CloudResult&) { ++calls; }, board.Token());
        // The board closes before the answers reach the frame loop.
    }
    CloudCancelSource scene;
    alice.db->Get(
        CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot&) { ++calls; }, scene.Token());
    scene.Cancel();
    bool after = false;
    // A token taken after Cancel() belongs to the calls that follow, so the source can be used
    // again. This call must answer, while the one before it stays silent.
    alice.db->Get(
        CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot&) { after = true; }, scene.Token());
    ASSERT_TRUE(Pump([&] { return after; }));
    // Writes and transactions run in order, so once this one answers the cancelled write has landed.
    CloudTransactionResult written =
        Transact(*alice.db, CloudPath::Literal("Profile").Child(alice.uid), [](json&) { return CloudUpdate::Abort; });
    // One more pass over the queue, so that a callback which wrongly slipped through would run and
    // be counted before the check.
    MainThread::Drain();
    EXPECT_EQ(calls, 0);
    // The cancelled write still took effect at the store.
    EXPECT_EQ(written.value, 5);
}

TEST_P(CloudContractTest, ShutdownEndsCallsInFlight) {
    // The stall keeps the read unanswered, so that Shutdown() meets a call that is truly in
    // flight.
    world->Stall(true);
    CloudSnapshot snap;
    bool called = false;
    alice.db->Get(CloudPath::Literal("Version/Android/"), [&](const CloudSnapshot& s) {
        snap = s;
        called = true;
    });
    // Shutdown() occupies this thread and may have to wait for the stalled call, so another thread
    // lifts the stall 50 ms later.
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        world->Stall(false);
    });
    alice.db->Shutdown();
    // Joined before the next ASSERT, which could leave the test early: destroying a thread that is
    // still joinable ends the whole program.
    release.join();
    ASSERT_TRUE(Pump([&] { return called; }));
    EXPECT_EQ(snap.error, CloudError::ShutDown);
    bool later = false;
    // A client that has been shut down still answers later calls, with the ShutDown error through
    // the callback, so no caller is left waiting.
    alice.db->Get(CloudPath::Literal("Version/Android/"),
                  [&](const CloudSnapshot& s) { later = s.error == CloudError::ShutDown; });
    ASSERT_TRUE(Pump([&] { return later; }));
}

TEST_P(CloudContractTest, RecordsSurviveARestart) {
    CloudTestClient op = Operator();
    ASSERT_TRUE(Write(*op.db, CloudPath::Literal("Version/Android/"), "1.4.2").ok);
    ASSERT_TRUE(Write(*alice.db, CloudPath::Literal("Profile").Child(alice.uid),
                      json{{"name", "A"}, {"heroes", json::array({1, 2})}, {"score", 1.5}})
                    .ok);
    // The name is copied before the client is cleared, as it is needed to sign in as the same
    // player afterwards. All three clients are released before the world restarts beneath them.
    std::string aliceName = alice.name;
    alice = {};
    bob = {};
    op = {};
    ASSERT_TRUE(world->Restart());
    alice = world->Client(aliceName);
    // The expected record holds a string, an array and a fraction, so the reload must preserve the
    // kinds of the values as well as their presence.
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Version/Android/")).value, "1.4.2");
    EXPECT_EQ(Read(*alice.db, CloudPath::Literal("Profile").Child(alice.uid)).value,
              (json{{"name", "A"}, {"heroes", json::array({1, 2})}, {"score", 1.5}}));
    // Still the owner after the restart.
    EXPECT_TRUE(Write(*alice.db, CloudPath::Literal("Profile").Child(alice.uid).Child("name"), "A2").ok);
}

// A value of nested arrays whose single leaf lies `keys` keys below `path` in all (path included).
json NestedTo(const CloudPath& path, size_t keys) {
    // Starts from the leaf and wraps it in one array for each key still lacking; an array element
    // counts as a key. For a path of three keys and a total of five, the loop runs twice and gives
    // [[1]]. A path that already has that many keys gets the bare 1.
    json value = 1;
    for (size_t i = path.Keys().size(); i < keys; ++i)
        value = json::array({std::move(value)});
    return value;
}

TEST_P(CloudContractTest, LeavesDeeperThanTheTreeAreRefusedAndTheRestSurvivesARestart) {
    const CloudPath own = CloudPath::Literal("Profile").Child(alice.uid);
    // Both paths have three keys (the node, the uid and the name), so the two values differ only
    // in where the leaf lies: exactly at kMaxDepth, which is accepted, or one key deeper.
    const CloudPath atLimit = own.Child("atLimit"), pastLimit = own.Child("past");
    ASSERT_TRUE(Write(*alice.db, atLimit, NestedTo(atLimit, CloudPath::kMaxDepth)).ok);
    EXPECT_EQ(Write(*alice.db, pastLimit, NestedTo(pastLimit, CloudPath::kMaxDepth + 1)).error,
              CloudError::InvalidData);
    // The depth is counted from the root, not from the node being updated: the update's own path
    // and the child's name add to the depth of the value.
    EXPECT_EQ(UpdateChildren(*alice.db, own, json{{"past", NestedTo(pastLimit, CloudPath::kMaxDepth + 1)}}).error,
              CloudError::InvalidData);
    // A transaction's result is judged where it lands, like any write.
    CloudTransactionResult deep = Transact(*alice.db, pastLimit, [&](json& data) {
        data = NestedTo(pastLimit, CloudPath::kMaxDepth + 1);
        return CloudUpdate::Commit;
    });
    EXPECT_FALSE(deep.ok);

    std::string aliceName = alice.name;
    alice = {};
    bob = {};
    ASSERT_TRUE(world->Restart());
    alice = world->Client(aliceName);
    // The whole record is compared, so this also shows that none of the three refused writes left
    // a "past" behind.
    EXPECT_EQ(Read(*alice.db, own).value, (json{{"atLimit", NestedTo(atLimit, CloudPath::kMaxDepth)}}))
        << "what was acknowledged is what loads again";
}

TEST_P(CloudContractTest, QueryBoundsAboveTheLargestStoredWholeNumberCompareAsNumbers) {
    CloudTestClient op = Operator();
    CloudPath node = CloudPath::Literal("Version/big");
    world->SetRules(DeployedRulesIndexing(node, ".value"));
    const int64_t max = std::numeric_limits<int64_t>::max();
    ASSERT_TRUE(Write(*op.db, node, json{{"a", max}, {"b", -1}, {"c", 1.5}}).ok);
    // This is 2^64 - 1, beyond any signed 64-bit number. Read as a signed one it would turn into
    // -1, the very value stored under "b": StartAt would then return all three entries and EndAt
    // only "b", the opposite of what is expected below.
    const json above = std::numeric_limits<uint64_t>::max();
    // Makes sure the JSON library kept the number as unsigned, because otherwise the queries below
    // would not test the case they are meant for.
    ASSERT_TRUE(above.is_number_unsigned());
    auto keys = [&](const CloudQuery& q) {
        CloudSnapshot snap = RunQuery(*op.db, q);
        EXPECT_TRUE(snap.ok) << snap.message;
        std::vector<std::string> out;
        for (const auto& [key, value] : snap.children)
            out.push_back(key);
        return out;
    };
    EXPECT_EQ(keys(CloudQuery::OrderByValue(node).StartAt(above)), std::vector<std::string>{});
    EXPECT_EQ(keys(CloudQuery::OrderByValue(node).EndAt(above)), (std::vector<std::string>{"b", "c", "a"}));
    // The same number in an unsigned wrapping must equal the signed one in the store, so the
    // inclusive bound still finds "a".
    EXPECT_EQ(keys(CloudQuery::OrderByValue(node).StartAt(json(uint64_t(max)))), std::vector<std::string>{"a"});
}

// The last argument names the runs, so results end in /Local or /Rest and not in a bare index.
// Names must be unique within the suite: a further backend kind would also fall into the Rest
// branch and needs a name of its own here.
INSTANTIATE_TEST_SUITE_P(Backends, CloudContractTest,
                         ::testing::Values(CloudBackendKind::Local, CloudBackendKind::Rest),
                         [](const auto& info) { return info.param == CloudBackendKind::Local ? "Local" : "Rest"; });

} // namespace
} // namespace lw
