// The access rules: the rules language as far as the deployed file uses it,
// the deployed file itself, and one table of who may do what on every kind
// of record, run against the file, the local store and the loopback server.
#include "CloudTestWorld.h"

#include "platform/cloud/CloudRules.h"
#include "platform/cloud/CloudValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>

namespace lw {
namespace {

using json = nlohmann::json;

// The empty text stands for the root and becomes a default-constructed path, so Literal is only
// called with text that has something in it.
CloudPath PathOf(const std::string& text) {
    return text.empty() ? CloudPath() : CloudPath::Literal(text);
}

// Opened in binary mode so that no line ending is translated: the text is compared byte for byte
// with the built-in rules. A file that cannot be opened gives an empty string, so a caller has to
// check for that itself.
std::string DeployedFile() {
    std::ifstream in(LW_CLOUD_RULES_FILE, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Rules with one rule under test at "t/$id" and a parent "t" that grants
// nothing, over a small tree.
TEST(CloudRuleLanguage, ExpressionsJudgeAsTheHostedServiceDoes) {
    // The cases lean on the shape of this tree: alice is a node with children, bob a plain number,
    // and carol is absent. The same rule thus meets a node without a value of its own, a
    // comparable value and nothing at all.
    const json tree = {{"t", {{"alice", {{"n", 2}, {"s", "x"}}}, {"bob", 1}}},
                       {"flags", {{"off", false}, {"on", true}}}};
    const CloudRuleContext nobody;
    const CloudRuleContext alice{"alice", false};
    const CloudRuleContext op{"op", true};
    // `who` points at the three contexts above, which have to outlive the table. A null `value` is
    // a removal, and `path` may lie below the node that carries the rule.
    struct Case {
        const char* expr;
        const CloudRuleContext* who;
        const char* path;
        json value;
        bool allowed;
    };
    const Case cases[] = {
        {"auth != null", &nobody, "t/alice", 1, false},
        {"auth != null", &alice, "t/alice", 1, true},
        {"auth.uid === $id", &alice, "t/alice", 1, true},
        {"auth.uid === $id", &alice, "t/bob", 1, false},
        // A member of null is an error, and an error refuses, whatever the operator around it.
        {"auth.uid !== 'x'", &nobody, "t/alice", 1, false},
        {"!(auth.uid === 'x')", &nobody, "t/alice", 1, false},
        {"auth.token.operator === true", &op, "t/alice", 1, true},
        {"auth.token.operator === true", &alice, "t/alice", 1, false},
        {"!data.exists()", &alice, "t/carol", 1, true},
        {"!data.exists()", &alice, "t/alice", 1, false},
        {"newData.val() === auth.uid", &alice, "t/carol", "alice", true},
        {"newData.val() === auth.uid", &alice, "t/carol", "bob", false},
        {"!newData.exists()", &alice, "t/alice", nullptr, true},
        {"!newData.exists()", &alice, "t/alice/n", nullptr, false},
        {"newData.isNumber() && newData.val() >= data.val()", &alice, "t/bob", 2, true},
        {"newData.isNumber() && newData.val() >= data.val()", &alice, "t/bob", 0, false},
        {"newData.isNumber() && newData.val() >= data.val()", &alice, "t/bob", "2", false},
        // Nothing stored: comparing with null is an error.
        {"newData.val() >= data.val()", &alice, "t/carol", 2, false},
        {"!data.exists() || newData.val() >= data.val()", &alice, "t/carol", 2, true},
        {"1 == 1.0 && '1' !== 1 && 'a' < 'b' && 2.5 > 2", &alice, "t/alice", 1, true},
        {"data.child('n').val() === 2 && data.child('s').isString()", &alice, "t/alice", 1, true},
        {"root.child('flags/off').val() === false && root.child('flags').child('on').isBoolean()", &alice, "t/x", 1,
         true},
        {"data.parent().child('bob').val() === 1", &alice, "t/alice", 1, true},
        {"root.parent().exists() || true", &alice, "t/alice", 1, false},
        // The value of a node with children equals nothing.
        {"data.val() === data.val()", &alice, "t/alice", 1, false},
        {"data.hasChildren() && !root.child('t/bob').hasChildren()", &alice, "t/alice", 1, true},
        {"root.child(auth.uid).exists() === false", &nobody, "t/alice", 1, false},
        {"data.exists() && 1", &alice, "t/alice", 1, false},
        {"true", &nobody, "t/alice", 1, true},
    };
    // Each expression becomes the one write rule of its own set, at "t/$id". A write deeper down
    // is still judged there: removing "t/alice/n" binds $id to alice, and newData is alice's node
    // after the write, which still holds "s". So "!newData.exists()" is false and the removal is
    // refused, while removing "t/alice" itself passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expr) + " at " + c.path);
        json doc = {{"rules", {{"t", {{"$id", {{".write", c.expr}}}}}}}};
        CloudRuleSet rules = CloudRuleSet::Parse(doc.dump());
        // Fatal on purpose: an invalid set refuses everything, so without this stop the cases that
        // expect a refusal would pass for the wrong reason.
        ASSERT_TRUE(rules.Valid()) << rules.Error();
        // The tree is const and the put is only judged, not applied, so the cases do not depend on
        // their order.
        EXPECT_EQ(rules.CanWrite(*c.who, tree, {{CloudPath::Literal(c.path), c.value}}), c.allowed);
    }
}

// Grants are looked for from the root down to the written path. The first one found settles it,
// which is why the false on "open/closed" changes nothing, and a rule that lies deeper than the
// written path has no say, which is why deleting "p" is refused although every child of it could
// be deleted.
TEST(CloudRuleLanguage, GrantsCascadeDownAndRulesBelowAPathAreNeverAsked) {
    CloudRuleSet rules = CloudRuleSet::Parse(R"rules({
      "rules": {
        // Comments are allowed, as in the hosted service's editor.
        "open": { ".write": true, "closed": { ".write": false } },
        "p": { "$c": { ".write": true }, "named": { ".write": "newData.val() === 1" } },
        "q": { ".write": "newData.exists()", "$c": { ".read": "data.val() === 5" } }
      }
    })rules");
    ASSERT_TRUE(rules.Valid()) << rules.Error();
    // "q" has two children so that removing one leaves the node in existence. Its write rule looks
    // at the whole of "q" after the write: without "a" there is still b = 6, so newData exists and
    // the removal passes.
    const json tree = {{"p", {{"x", 1}, {"y", 2}}}, {"q", {{"a", 5}, {"b", 6}}}};
    const CloudRuleContext who{"alice", false};
    struct Case {
        const char* name;
        const char* path;
        json value;
        bool allowed;
    };
    const Case cases[] = {
        {"a grant covers the nodes below", "open/a/b", 1, true},
        {"a grant cannot be taken back below", "open/closed", 1, true},
        {"a child rule allows its child", "p/x", nullptr, true},
        {"the parent's delete is the parent's to judge", "p", nullptr, false},
        {"the parent's whole write too", "p", json{{"x", 3}}, false},
        {"a named child before the wildcard", "p/named", 2, false},
        {"the named child's own rule", "p/named", 1, true},
        {"nothing above the tree's rules", "elsewhere", 1, false},
        {"the root", "", 1, false},
        // newData at the parent is the tree after the write, built from nothing.
        {"a sibling stays", "q/a", nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(rules.CanWrite(who, tree, {{PathOf(c.path), c.value}}), c.allowed);
    }
    // The last child removed leaves nothing; the puts of one call are judged on the tree they make together.
    const json single = {{"q", {{"a", 5}}}};
    const CloudPath qa = CloudPath::Literal("q/a");
    EXPECT_FALSE(rules.CanWrite(who, single, {{qa, nullptr}}));
    // Either removal alone would leave the other child and be granted. Judged together they empty
    // "q", so newData does not exist there and the call is refused. In the next line the new child
    // "c" goes in with the removal and the node stays.
    EXPECT_FALSE(rules.CanWrite(who, tree, {{qa, nullptr}, {CloudPath::Literal("q/b"), nullptr}}));
    EXPECT_TRUE(rules.CanWrite(who, tree, {{qa, nullptr}, {CloudPath::Literal("q/c"), 1}}));
    // One refused put refuses the whole call, and `why` receives the path of that put. The first
    // put, "p/x", is granted by the wildcard, so the name reported has to be the second one's.
    std::string why;
    EXPECT_FALSE(
        rules.CanWrite(who, tree, {{CloudPath::Literal("p/x"), 1}, {CloudPath::Literal("elsewhere"), 1}}, &why));
    EXPECT_EQ(why, "elsewhere");

    // Reads: the same walk, with data and no newData.
    EXPECT_TRUE(rules.CanRead(who, tree, qa));
    EXPECT_FALSE(rules.CanRead(who, tree, CloudPath::Literal("q/b")));
    EXPECT_FALSE(rules.CanRead(who, tree, CloudPath::Literal("q")));
    // The set parses, so the refusal comes from judging the rule. Were newData taken for a missing
    // node during a read, the negation would be true and open the root; using it has to count as
    // an error instead.
    CloudRuleSet readsNew = CloudRuleSet::Parse(R"rules({"rules": {".read": "!newData.exists()"}})rules");
    ASSERT_TRUE(readsNew.Valid());
    EXPECT_FALSE(readsNew.CanRead(who, tree, CloudPath()));
}

// Covers four groups of text: expressions outside the supported language or cut short, wildcards
// that are unbound, doubled or reuse a name from above, keys and values of the wrong kind, and
// malformed index lists. One such spot anywhere makes the whole set invalid instead of being
// skipped.
TEST(CloudRuleLanguage, WhatTheLocalRulesCannotJudgeMakesTheSetRefuseEverything) {
    const char* bad[] = {
        R"rules({"rules": {"a": {".validate": "newData.isString()"}}})rules",
        R"rules({"rules": {"a": {".write": "data.matches('x')"}}})rules",
        R"rules({"rules": {"a": {".write": "$id === 'x'"}}})rules",
        R"rules({"rules": {"a": {".write": "now > 0"}}})rules",
        R"rules({"rules": {"a": {".write": "newData.val().length > 0"}}})rules",
        R"rules({"rules": {"a": {".write": "auth.uid - 'x'"}}})rules",
        R"rules({"rules": {"a": {".write": "auth.uid === 'x"}}})rules",
        R"rules({"rules": {"a": {".write": "data.exists("}}})rules",
        R"rules({"rules": {"a": {".write": "1.2.3 > 0"}}})rules",
        R"rules({"rules": {"a": {".write": 1}}})rules",
        R"rules({"rules": {"$a": {}, "$b": {}}})rules",
        R"rules({"rules": {"a": {"$a": {"$a": {}}}}})rules",
        R"rules({"rules": {"a.b": {}}})rules",
        R"rules({"rules": {"a": 1}})rules",
        R"rules({"rules": {}, "more": 1})rules",
        R"rules({"rules": {"a": {".indexOn": 3}}})rules",
        R"rules({"rules": {"a": {".indexOn": []}}})rules",
        R"rules({"rules": {"a": {".indexOn": ["wave", 1]}}})rules",
        R"rules({"rules": {"a": {".indexOn": ".key"}}})rules",
        R"rules({"rules": {"a": {".indexOn": "wave/"}}})rules",
        R"rules({"rules": {"a": {".indexOn": "a//b"}}})rules",
        "not json",
    };
    const json tree = {{"a", 1}};
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        CloudRuleSet rules = CloudRuleSet::Parse(text);
        // Valid and Error carry the check. Several of these texts contain no grant at all, for
        // example the one with two wildcards side by side, so they would refuse the read and the
        // write below even if they had been accepted.
        EXPECT_FALSE(rules.Valid());
        EXPECT_FALSE(rules.Error().empty());
        EXPECT_FALSE(rules.CanRead({"op", true}, tree, CloudPath::Literal("a")));
        EXPECT_FALSE(rules.CanWrite({"op", true}, tree, {{CloudPath::Literal("a"), 2}}));
    }
    EXPECT_FALSE(CloudRuleSet().Valid());
}

// An index counts at the location that declares it and, unlike a grant, does not reach down:
// "list" is indexed by "wave", yet the same query at "list/a" is an error, and so is one at
// "kinds" above the indexed entries. A named child also hides the wildcard beside it, so
// "kinds/special/entries" gets nothing from "$kind".
TEST(CloudRuleLanguage, QueriesByChildOrValueNeedAnIndexAtTheirLocation) {
    const CloudRuleSet rules = CloudRuleSet::Parse(R"rules({"rules": {
        ".indexOn": "top",
        "list": {".indexOn": ["wave", "info/map", ".value"]},
        "kinds": {
            "special": {"entries": {}},
            "$kind": {"entries": {".indexOn": "wave"}}
        }
    }})rules");
    ASSERT_TRUE(rules.Valid()) << rules.Error();
    // Builds the whole expected message, so the cases pin its exact wording. The path is passed
    // with its leading slash, "/" being the root, and an ordering by value is named ".value" in
    // place of a child.
    auto missing = [](const char* child, const char* path) {
        return std::string("Index not defined, add \".indexOn\": \"") + child + "\", for path \"" + path +
               "\", to the rules";
    };
    struct Case {
        const char* name;
        CloudQuery query;
        // Empty: the query may run.
        std::string error;
    };
    const Case cases[] = {
        {"an indexed child", CloudQuery::OrderByChild(PathOf("list"), "wave").LimitToLast(50), ""},
        {"an indexed child path", CloudQuery::OrderByChild(PathOf("list"), "info/map"), ""},
        {"an indexed value", CloudQuery::OrderByValue(PathOf("list")), ""},
        {"a child the index leaves out", CloudQuery::OrderByChild(PathOf("list"), "time"), missing("time", "/list")},
        {"a child inside an indexed child", CloudQuery::OrderByChild(PathOf("list"), "info"), missing("info", "/list")},
        {"by key, never indexed", CloudQuery::OrderByKey(PathOf("elsewhere/deep")).LimitToFirst(1), ""},
        {"by value, not indexed", CloudQuery::OrderByValue(PathOf("kinds/normal/entries")),
         missing(".value", "/kinds/normal/entries")},
        {"through a wildcard", CloudQuery::OrderByChild(PathOf("kinds/normal/entries"), "wave"), ""},
        {"a named child before the wildcard", CloudQuery::OrderByChild(PathOf("kinds/special/entries"), "wave"),
         missing("wave", "/kinds/special/entries")},
        {"below an indexed location", CloudQuery::OrderByChild(PathOf("list/a"), "wave"), missing("wave", "/list/a")},
        {"above an indexed location", CloudQuery::OrderByChild(PathOf("kinds"), "wave"), missing("wave", "/kinds")},
        {"a path the rules do not list", CloudQuery::OrderByChild(PathOf("elsewhere"), "wave"),
         missing("wave", "/elsewhere")},
        {"the root", CloudQuery::OrderByChild(CloudPath(), "top"), ""},
        {"the root by another child", CloudQuery::OrderByChild(CloudPath(), "wave"), missing("wave", "/")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The query has to be well formed in itself, so that an error in the next line can only be
        // about the index.
        ASSERT_EQ(c.query.Check(), "");
        EXPECT_EQ(rules.IndexError(c.query), c.error);
    }
    // An invalid set declares no index.
    EXPECT_EQ(CloudRuleSet().IndexError(CloudQuery::OrderByChild(PathOf("list"), "wave")), missing("wave", "/list"));
}

// Two separate promises: the text built into the program equals the file on disk, so the rules
// judged locally are the ones that get deployed, and every write rule in it starts with the
// sign-in check.
TEST(CloudRulesFile, TheBuiltInRulesAreTheDeployedFileAndEveryWriteRuleWantsASignedInCaller) {
    const std::string file = DeployedFile();
    // An empty text means the file was not read, and the remaining checks would then say nothing
    // about the rules.
    ASSERT_FALSE(file.empty()) << LW_CLOUD_RULES_FILE;
    EXPECT_EQ(CloudRules::DeployedText(), file);
    EXPECT_TRUE(CloudRules::Deployed().Valid()) << CloudRules::Deployed().Error();

    // Nobody signed in writes nothing: each write rule says so first, so that no later change of what a
    // rule checks can open a node to anonymous callers.
    std::vector<std::string> open;
    // A std::function, because the lambda calls itself for nested nodes. `at` grows by one key per
    // level, so a rule that fails is reported by its place, such as "rules/GiftCode/$code".
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& at) {
        for (auto it = node.begin(); it != node.end(); ++it) {
            if (it.key() == ".write") {
                // Two forms pass: the literal false, which grants nothing, and a text that begins
                // with exactly "auth != null && ". Searching backwards from position 0 can only
                // match at the start, so the same words further along in the expression do not
                // count. A literal true, or a rule that opens with another condition, is recorded.
                if (!(it->is_boolean() && !it->get<bool>()) &&
                    !(it->is_string() && it->get_ref<const std::string&>().rfind("auth != null && ", 0) == 0))
                    open.push_back(at);
            } else if (it->is_object()) {
                walk(*it, at + "/" + it.key());
            }
        }
    };
    // The last argument lets the parser skip comments, which rules files may contain and plain
    // JSON does not allow; the one before it turns parse exceptions off.
    walk(json::parse(file, nullptr, false, true)["rules"], "rules");
    // The message is only evaluated when the expectation fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(open.empty()) << open.front();
}

// The order is relied on by position: the id and name lists of both backends, the array of clients
// and the five marks of each table row are all indexed by these values. A new caller has to be
// added to each of them in the same place.
enum class Caller { Nobody, Owner, Other, Banned, Operator };
constexpr Caller kCallers[] = {Caller::Nobody, Caller::Owner, Caller::Other, Caller::Banned, Caller::Operator};
const char* NameOf(Caller c) {
    switch (c) {
    case Caller::Nobody:
        return "nobody signed in";
    case Caller::Owner:
        return "the owner";
    case Caller::Other:
        return "another player";
    case Caller::Banned:
        return "a banned owner";
    case Caller::Operator:
        return "an operator";
    }
    return "";
}

// Failed is kept apart from Denied so that a lost connection or a value that cannot be stored does
// not pass for a refusal by the rules.
enum class Outcome { Allowed, Denied, Failed };
std::ostream& operator<<(std::ostream& out, Outcome o) {
    return out << (o == Outcome::Allowed ? "allowed" : o == Outcome::Denied ? "denied" : "failed");
}

// Where the table runs: the deployed file judged on a tree in memory, or a
// cloud (local store, loopback server) through its clients.
class RulesBackend {
public:
    // Backends are owned through a pointer to this base, so deleting one needs the virtual
    // destructor to reach the members of the derived class.
    virtual ~RulesBackend() = default;
    // Has to succeed before anything else is called: it loads the rules or creates the clients,
    // whose uids Id then returns, and it stores the ban that makes Banned differ from Owner.
    virtual bool Start() = 0;
    virtual void Stop() {}
    virtual std::string Id(Caller c) const = 0;
    // Puts `value` at `path` as an operator, bypassing nothing but the callers' rules.
    virtual bool Seed(const CloudPath& path, const json& value) = 0;
    // The stored node, as an operator reads it.
    virtual json Peek(const CloudPath& path) = 0;
    // A null value removes the node. Only an Allowed write may change what Peek returns
    // afterwards, and the table checks this after every write.
    virtual Outcome Write(Caller c, const CloudPath& path, const json& value) = 0;
    virtual Outcome Read(Caller c, const CloudPath& path) = 0;
};

// Judges with CloudRuleSet directly and plays the store itself: a write is converted, judged
// against the tree as it stands, and put into that tree only when it was granted. A wrong outcome
// here but not in the other backends therefore points at the rules or their evaluation and not at
// transport or storage.
class FileBackend final : public RulesBackend {
public:
    bool Start() override {
        m_rules = CloudRuleSet::Parse(DeployedFile());
        EXPECT_TRUE(m_rules.Valid()) << m_rules.Error();
        m_root = json();
        // Put straight into the tree, without asking the rules, since there is no operator's
        // client here to write the ban.
        CloudValue::Put(m_root, CloudPath::Literal("PlayerBanned").Child(Id(Caller::Banned)).Keys(), true);
        return m_rules.Valid();
    }
    std::string Id(Caller c) const override {
        // In the order of Caller. Nobody has the empty id.
        static const char* ids[] = {"", "alice", "bob", "carol", "op"};
        return ids[int(c)];
    }
    bool Seed(const CloudPath& path, const json& value) override {
        // ToStored takes its argument by reference, so it gets a copy and the caller's value stays
        // as it was. A value it rejects leaves the tree untouched.
        json stored = value;
        std::string error;
        if (!CloudValue::ToStored(stored, error))
            return false;
        CloudValue::Put(m_root, path.Keys(), std::move(stored));
        return true;
    }
    json Peek(const CloudPath& path) override {
        // A missing node is a null pointer here and becomes a null value, which is what the table
        // expects to see after a removal.
        const json* node = CloudValue::Find(m_root, path.Keys());
        return node ? CloudValue::ToRead(*node) : json();
    }
    Outcome Write(Caller c, const CloudPath& path, const json& value) override {
        json stored = value;
        std::string error;
        // A value that cannot be stored is reported as Failed before the rules are asked, so it
        // cannot be mistaken for a refusal.
        if (!CloudValue::ToStored(stored, error))
            return Outcome::Failed;
        if (!m_rules.CanWrite(Who(c), m_root, {{path, stored}}))
            return Outcome::Denied;
        CloudValue::Put(m_root, path.Keys(), std::move(stored));
        return Outcome::Allowed;
    }
    Outcome Read(Caller c, const CloudPath& path) override {
        return m_rules.CanRead(Who(c), m_root, path) ? Outcome::Allowed : Outcome::Denied;
    }

private:
    // Nobody becomes an empty uid without the operator flag, which the rules have to treat as no
    // sign-in. The flag is set for Operator alone.
    CloudRuleContext Who(Caller c) const { return {Id(c), c == Caller::Operator}; }
    CloudRuleSet m_rules;
    json m_root;
};

// Drives a whole cloud through one client per caller, so the outcome also covers how a refusal
// travels back. Seeding and peeking use the operator's client and pass through the rules like any
// other request, so a row can only seed where an operator may write.
class WorldBackend final : public RulesBackend {
public:
    explicit WorldBackend(CloudBackendKind kind) : m_world(MakeCloudTestWorld(kind)) {}
    bool Start() override {
        // The steps depend on each other: clients need a running world, the operator list needs
        // the uid of the operator's client, and the ban is written by that operator, so it can
        // only come last.
        if (!m_world->Start())
            return false;
        const char* names[] = {"", "alice", "bob", "carol", "op"};
        for (Caller c : kCallers)
            m_clients[int(c)] = m_world->Client(names[int(c)]);
        m_world->SetOperators({Id(Caller::Operator)});
        return Seed(CloudPath::Literal("PlayerBanned").Child(Id(Caller::Banned)), true);
    }
    void Stop() override {
        // The clients are released before the world that made them is stopped.
        for (auto& c : m_clients)
            c = {};
        m_world->Stop();
        MainThread::Drain();
    }
    // The uid is the one the world gave the client and need not be the name asked for. That is why
    // the table writes "{id}" and fills it in at run time.
    std::string Id(Caller c) const override { return m_clients[int(c)].uid; }
    bool Seed(const CloudPath& path, const json& value) override {
        // The lw:: is needed because the member functions Write and Read hide the free ones of the
        // same name inside this class.
        CloudResult r = lw::Write(Db(Caller::Operator), path, value);
        EXPECT_TRUE(r.ok) << r.message;
        return r.ok;
    }
    json Peek(const CloudPath& path) override {
        CloudSnapshot s = lw::Read(Db(Caller::Operator), path);
        EXPECT_TRUE(s.ok) << s.message;
        return s.value;
    }
    Outcome Write(Caller c, const CloudPath& path, const json& value) override {
        return OutcomeOf(lw::Write(Db(c), path, value));
    }
    Outcome Read(Caller c, const CloudPath& path) override { return OutcomeOf(lw::Read(Db(c), path)); }

private:
    // A template because writes and reads return different result types that both have `ok` and
    // `error`. Any error other than Denied counts as Failed.
    template <class R> static Outcome OutcomeOf(const R& r) {
        return r.ok ? Outcome::Allowed : r.error == CloudError::Denied ? Outcome::Denied : Outcome::Failed;
    }
    ICloudDatabase& Db(Caller c) { return *m_clients[int(c)].db; }
    // Declared before the clients. Members are destroyed in reverse order, so the clients go first
    // even when Stop was not called.
    std::unique_ptr<CloudTestWorld> m_world;
    CloudTestClient m_clients[5];
};

enum class RulesBackendKind { File, Local, Rest };

// A value outside the enum gives a null pointer, which the fixture's SetUp turns into a failed
// assertion.
std::unique_ptr<RulesBackend> MakeRulesBackend(RulesBackendKind kind) {
    switch (kind) {
    case RulesBackendKind::File:
        return std::make_unique<FileBackend>();
    case RulesBackendKind::Local:
        return std::make_unique<WorldBackend>(CloudBackendKind::Local);
    case RulesBackendKind::Rest:
        return std::make_unique<WorldBackend>(CloudBackendKind::Rest);
    }
    return nullptr;
}

// "{id}" in keys and texts becomes the owner's id.
json Fill(const json& v, const std::string& id) {
    // Works on its own copy and replaces each occurrence in turn, so the text may hold the
    // placeholder more than once. The loop ends because an id does not itself contain the
    // placeholder.
    auto fill = [&](std::string s) {
        for (size_t at; (at = s.find("{id}")) != std::string::npos;)
            s.replace(at, 4, id);
        return s;
    };
    if (v.is_string())
        return fill(v.get<std::string>());
    // Numbers, booleans, null and arrays come back as they are; a placeholder inside an array
    // would stay unfilled.
    if (!v.is_object())
        return v;
    json out = json::object();
    // Keys are filled as well as values. For the owner alice, {"{id}": {"id": "{id}"}} becomes
    // {"alice": {"id": "alice"}}.
    for (auto it = v.begin(); it != v.end(); ++it)
        out[fill(it.key())] = Fill(*it, id);
    return out;
}

// Splits at slashes and swaps only a segment that is the placeholder as a whole. In "Profile/{id}"
// the first slash is at 7, giving "Profile"; the next search finds none, so min ends the segment
// at the text's size, 12, and start moves to 13, past the end. The empty text skips the loop and
// yields the root. The id is added as one key and is not split.
CloudPath FillPath(const std::string& text, const std::string& id) {
    CloudPath path;
    size_t start = 0;
    while (start < text.size()) {
        size_t slash = std::min(text.find('/', start), text.size());
        std::string key = text.substr(start, slash - start);
        path = path.Child(key == "{id}" ? id : key);
        start = slash + 1;
    }
    return path;
}

class CloudRulesTableTest : public ::testing::TestWithParam<RulesBackendKind> {
protected:
    void SetUp() override {
        backend = MakeRulesBackend(GetParam());
        // A failed assertion here skips the test body, but TearDown still runs, which is why it
        // checks the pointer before stopping.
        ASSERT_TRUE(backend && backend->Start());
    }
    void TearDown() override {
        if (backend)
            backend->Stop();
    }
    std::unique_ptr<RulesBackend> backend;
};

// Runs every row for every caller against one running backend. The part under `seedAt` is put back
// before each attempt, while everything outside it keeps what earlier rows and callers left
// behind.
TEST_P(CloudRulesTableTest, EachCallerMayDoExactlyWhatTheRulesSayOnEveryKindOfRecord) {
    enum Kind { Set, Remove, Get };
    struct Case {
        const char* name;
        // Put at `seedAt` before each caller's attempt (null: removed), by an operator.
        std::string seedAt;
        json seed;
        // Remove is a write of null. Its rows have to give null as `value` too, because the stored
        // node is compared with `value` afterwards.
        Kind kind;
        std::string path;
        json value;
        // One mark per caller (nobody, owner, another player, banned owner, operator): '+' allowed.
        const char* allowed;
    };
    const std::string room = "ArenaVer3/rankDatas/Rank1/rooms/Room1";
    const std::string rank = "ArenaVer3/rankDatas/Rank1/info";
    const std::string kind = "Tournament/normal";
    const std::string code = "GiftCode/SPRING";
    const json entry = {{"wave", 3}};
    // An entry the rules accept from its owner: the id equals the key it is stored under and the
    // wave is a number that is not negative. The refusal rows each spoil one of these, with the id
    // "somebody", the text "9999" or the wave -1, so the spoiled field is what decides.
    const json tournamentEntry = {{"id", "{id}"}, {"wave", 3}, {"time", "00:01:00"}};
    // A complete setup. The row that sends only {"stage": 13} shows that replacing a stored setup
    // without its start and end is left to an operator.
    const json period = {{"start", "2026-03-01T00:00:00Z"}, {"end", "2026-03-06T00:00:00Z"}, {"stage", 12}};
    const json tournamentJob = {{"job", {{"running", true}}}, {"normal", {{"setup", period}}}};
    // The tournament without the job's record, the kind holding `kindValue`.
    const std::string tournament = "Tournament";
    // Used with a seed at "Tournament" itself, so the whole node is replaced and a job record left
    // by an earlier row disappears. Seeding only the kind would leave that record in force and
    // turn the clients' permitted writes into refusals.
    auto noJob = [](json kindValue) { return json{{"normal", std::move(kindValue)}}; };
    // The arena with the job's record, room 1 of rank 1 holding `roomValue` and the owner's standing.
    auto withJob = [](json roomValue, json standing = nullptr) {
        // The job record alone moves several rights to the operator. With rank 3, room 1 stored,
        // the owner may still set the room to -1 but not the rank to 4; with no standing stored, a
        // first one at rank 1 passes and one at rank 10 does not.
        json arena = {{"job", {{"running", true}, {"intervalSeconds", 60}}}};
        // Called with {}, the room value is null, and null counts as empty, so no rooms are
        // created. A null standing likewise leaves playerDatas out, which gives the rows about a
        // first standing their empty start.
        if (!roomValue.empty())
            arena["rankDatas"]["Rank1"]["rooms"]["Room1"] = std::move(roomValue);
        if (!standing.is_null())
            arena["playerDatas"]["{id}"] = std::move(standing);
        return arena;
    };
    // The order of rows matters in the arena. The row that writes "ArenaVer3/job" ends with the
    // operator's permitted write, so the record stays. The room rows that expect no job seed only
    // the room, which would not remove it, and therefore stand before that row. Reading the marks:
    // "-+--+" allows the owner and the operator, and "-+-++" the banned owner as well.
    const Case cases[] = {
        {"own profile", "Profile/{id}", nullptr, Set, "Profile/{id}", {{"name", "A"}}, "-+--+"},
        {"own profile unchanged", "Profile/{id}", {{"name", "A"}}, Set, "Profile/{id}", {{"name", "A"}}, "-+--+"},
        {"own profile field", "Profile/{id}", {{"name", "A"}}, Set, "Profile/{id}/name", "B", "-+--+"},
        {"own profile removed", "Profile/{id}", {{"name", "A"}}, Remove, "Profile/{id}", nullptr, "-+--+"},
        {"the profiles whole", "Profile/{id}", {{"name", "A"}}, Remove, "Profile", nullptr, "----+"},
        {"a profile read", "Profile/{id}", {{"name", "A"}}, Get, "Profile/{id}", nullptr, "+++++"},
        {"own backup", "Backup/{id}", nullptr, Set, "Backup/{id}", {{"keysInt", {{"Gem", 1}}}}, "-+-++"},
        {"own backup read", "Backup/{id}", {{"keysInt", {{"Gem", 1}}}}, Get, "Backup/{id}", nullptr, "-+-++"},
        {"the backups read whole", "Backup/{id}", {{"keysInt", {{"Gem", 1}}}}, Get, "Backup", nullptr, "----+"},
        {"the whole tree read", "Profile/{id}", {{"name", "A"}}, Get, "", nullptr, "----+"},
        {"arena standing",
         "ArenaVer3/playerDatas/{id}",
         nullptr,
         Set,
         "ArenaVer3/playerDatas/{id}",
         {{"rank", 1}},
         "-+--+"},
        {"the arena switch", "ArenaVer3/activate", true, Set, "ArenaVer3/activate", false, "----+"},
        {"a rank's duration", rank, {{"lastRoom", 2}}, Set, rank + "/duration", 24, "----+"},
        {"last room rises", rank, {{"lastRoom", 2}}, Set, rank + "/lastRoom", 3, "-++-+"},
        {"last room falls", rank, {{"lastRoom", 2}}, Set, rank + "/lastRoom", 1, "----+"},
        {"room entry", room, {{"activate", true}}, Set, room + "/playerDatas/{id}", entry, "-+--+"},
        {"room info made", room, {{"activate", true}}, Set, room + "/info", {{"map", 1}}, "-++-+"},
        {"room info again",
         room,
         {{"activate", true}, {"info", {{"map", 1}}}},
         Set,
         room + "/info",
         {{"map", 1}},
         "----+"},
        {"room settled", room, {{"activate", true}}, Set, room + "/activate", false, "-++-+"},
        {"room reopened", room, {{"activate", false}}, Set, room + "/activate", true, "----+"},
        {"room entries while open",
         room,
         {{"activate", true}, {"playerDatas", {{"x", entry}}}},
         Remove,
         room + "/playerDatas",
         nullptr,
         "----+"},
        {"room entries once settled",
         room,
         {{"activate", false}, {"playerDatas", {{"x", entry}}}},
         Remove,
         room + "/playerDatas",
         nullptr,
         "-++-+"},
        {"room results once settled",
         room,
         {{"activate", false}},
         Set,
         room + "/resultDatas",
         {{"x", {{"top", 1}}}},
         "-++-+"},
        {"own result taken",
         room,
         {{"activate", false}, {"resultDatas", {{"{id}", {{"top", 1}}}}}},
         Remove,
         room + "/resultDatas/{id}",
         nullptr,
         "-+--+"},
        {"a room removed whole", room, {{"activate", false}, {"info", {{"map", 1}}}}, Remove, room, nullptr, "----+"},
        // While the cloud server's settlement job runs, settling and ranks are its alone.
        {"the job's record", "ArenaVer3/job", nullptr, Set, "ArenaVer3/job", {{"running", true}}, "----+"},
        {"room settled beside the job", "ArenaVer3", withJob({{"activate", true}}), Set, room + "/activate", false,
         "----+"},
        {"room results beside the job",
         "ArenaVer3",
         withJob({{"activate", false}}),
         Set,
         room + "/resultDatas",
         {{"x", {{"top", 1}}}},
         "----+"},
        {"room entries removed beside the job", "ArenaVer3",
         withJob({{"activate", false}, {"playerDatas", {{"x", entry}}}}), Remove, room + "/playerDatas", nullptr,
         "----+"},
        {"own result taken beside the job", "ArenaVer3",
         withJob({{"activate", false}, {"resultDatas", {{"{id}", {{"top", 1}}}}}}), Remove, room + "/resultDatas/{id}",
         nullptr, "-+--+"},
        {"own rank changed beside the job",
         "ArenaVer3",
         withJob({}, {{"rank", 3}, {"room", 1}}),
         Set,
         "ArenaVer3/playerDatas/{id}",
         {{"rank", 4}, {"room", -1}},
         "----+"},
        {"own room left beside the job",
         "ArenaVer3",
         withJob({}, {{"rank", 3}, {"room", 1}}),
         Set,
         "ArenaVer3/playerDatas/{id}",
         {{"rank", 3}, {"room", -1}},
         "-+--+"},
        {"a first standing at rank 1 beside the job",
         "ArenaVer3",
         withJob({}),
         Set,
         "ArenaVer3/playerDatas/{id}",
         {{"rank", 1}, {"room", 0}},
         "-+--+"},
        {"a first standing above rank 1 beside the job",
         "ArenaVer3",
         withJob({}),
         Set,
         "ArenaVer3/playerDatas/{id}",
         {{"rank", 10}, {"room", 0}},
         "----+"},
        // Without the job the clients rotate: a stored setup is replaced by a whole one.
        {"tournament setup", tournament, noJob({{"setup", period}}), Set, kind + "/setup", period, "-++-+"},
        {"a first tournament setup", tournament, noJob(nullptr), Set, kind + "/setup", period, "----+"},
        {"a tournament setup without its times",
         tournament,
         noJob({{"setup", period}}),
         Set,
         kind + "/setup",
         {{"stage", 13}},
         "----+"},
        {"tournament setup beside the job", "Tournament", tournamentJob, Set, kind + "/setup", period, "----+"},
        {"tournament tops", tournament, noJob(nullptr), Set, kind + "/playerTops", {{"x", 1}}, "-++-+"},
        {"tournament tops beside the job", "Tournament", tournamentJob, Set, kind + "/playerTops", {{"x", 1}}, "----+"},
        {"own tournament top claimed", tournament, noJob({{"playerTops", {{"{id}", 3}}}}), Remove,
         kind + "/playerTops/{id}", nullptr, "-++-+"},
        {"own tournament top claimed beside the job",
         "Tournament",
         {{"job", {{"running", true}}}, {"normal", {{"playerTops", {{"{id}", 3}}}}}},
         Remove,
         kind + "/playerTops/{id}",
         nullptr,
         "-+--+"},
        {"own tournament top raised", tournament, noJob({{"playerTops", {{"{id}", 3}}}}), Set,
         kind + "/playerTops/{id}", 1, "-++-+"},
        {"own tournament top raised beside the job",
         "Tournament",
         {{"job", {{"running", true}}}, {"normal", {{"playerTops", {{"{id}", 3}}}}}},
         Set,
         kind + "/playerTops/{id}",
         1,
         "----+"},
        {"tournament entry", tournament, noJob(nullptr), Set, kind + "/playerDatas/{id}", tournamentEntry, "-+--+"},
        {"tournament entry naming another",
         tournament,
         noJob(nullptr),
         Set,
         kind + "/playerDatas/{id}",
         {{"id", "somebody"}, {"wave", 3}, {"time", "00:01:00"}},
         "----+"},
        {"tournament entry with a text wave",
         tournament,
         noJob(nullptr),
         Set,
         kind + "/playerDatas/{id}",
         {{"id", "{id}"}, {"wave", "9999"}, {"time", "00:01:00"}},
         "----+"},
        {"tournament entry with a negative wave",
         tournament,
         noJob(nullptr),
         Set,
         kind + "/playerDatas/{id}",
         {{"id", "{id}"}, {"wave", -1}, {"time", "00:01:00"}},
         "----+"},
        {"own tournament entry removed", tournament,
         noJob({{"playerDatas", {{"{id}", tournamentEntry}, {"x", entry}}}}), Remove, kind + "/playerDatas/{id}",
         nullptr, "-+--+"},
        // Without the job, the removal that empties the entries is the rotation's wipe.
        {"the last tournament entry removed", tournament, noJob({{"playerDatas", {{"{id}", tournamentEntry}}}}), Remove,
         kind + "/playerDatas/{id}", nullptr, "-++-+"},
        {"tournament entries wiped", tournament, noJob({{"playerDatas", {{"x", entry}}}}), Remove,
         kind + "/playerDatas", nullptr, "-++-+"},
        {"tournament entries wiped beside the job",
         "Tournament",
         {{"job", {{"running", true}}}, {"normal", {{"playerDatas", {{"x", entry}}}}}},
         Remove,
         kind + "/playerDatas",
         nullptr,
         "----+"},
        {"tournament entries replaced",
         tournament,
         noJob(nullptr),
         Set,
         kind + "/playerDatas",
         {{"x", entry}},
         "----+"},
        {"a tournament removed whole", tournament, noJob({{"setup", {{"stage", 12}}}, {"playerTops", {{"x", 1}}}}),
         Remove, kind, nullptr, "----+"},
        {"the tournament switch", "Tournament/activate", true, Set, "Tournament/activate", false, "----+"},
        {"the tournament switch as a kind",
         "Tournament/activate",
         true,
         Set,
         "Tournament/activate/setup",
         {{"stage", 12}},
         "----+"},
        {"a tournament read", kind, {{"setup", {{"stage", 12}}}}, Get, kind, nullptr, "+++++"},
        {"a ban", "PlayerBanned/somebody", nullptr, Set, "PlayerBanned/somebody", true, "----+"},
        {"a ban lifted", "PlayerBanned/somebody", true, Set, "PlayerBanned/somebody", false, "----+"},
        {"the ban list read", "PlayerBanned/somebody", true, Get, "PlayerBanned", nullptr, "+++++"},
        {"the version", "Version/Android", "1.0", Set, "Version/Android", "9.9", "----+"},
        {"the version read", "Version/Android", "1.0", Get, "Version/Android", nullptr, "+++++"},
        {"a gift code", code, {{"max", 10}}, Set, code + "/max", 1000, "----+"},
        {"own receipt without the count", code, {{"max", 10}}, Set, code + "/received/{id}", "{id}", "----+"},
        {"a gift code read whole", code, {{"max", 10}, {"received", {{"x", "x"}}}}, Get, code, nullptr, "----+"},
        {"the receivers read",
         code,
         {{"max", 10}, {"received", {{"x", "x"}}}},
         Get,
         code + "/received",
         nullptr,
         "----+"},
        {"own receipt read", code, {{"received", {{"{id}", "{id}"}}}}, Get, code + "/received/{id}", nullptr, "-+-++"},
        {"a gift code's use", code, {{"max", 10}, {"count", 2}}, Get, code + "/count", nullptr, "+++++"},
        {"a gift code's count set", code, {{"max", 10}, {"count", 2}}, Set, code + "/count", 3, "----+"},
        {"own receipt again", code, {{"received", {{"{id}", "{id}"}}}}, Set, code + "/received/{id}", "{id}", "----+"},
        {"a receipt naming another", code, nullptr, Set, code + "/received/{id}", "somebody", "----+"},
        {"an unknown root", "Elsewhere", nullptr, Set, "Elsewhere", 1, "----+"},
        {"an unknown root read", "Elsewhere", 1, Get, "Elsewhere", nullptr, "----+"},
    };
    for (const auto& c : cases) {
        for (Caller caller : kCallers) {
            SCOPED_TRACE(std::string(c.name) + ", " + NameOf(caller));
            // A banned player tries their own records; everybody else tries the owner's.
            const std::string id = backend->Id(caller == Caller::Banned ? Caller::Banned : Caller::Owner);
            const CloudPath seedAt = FillPath(c.seedAt, id);
            const CloudPath path = FillPath(c.path, id);
            // A misspelt path would be refused for its form and look like a decision of the rules.
            ASSERT_TRUE(path.Valid() && seedAt.Valid());
            ASSERT_TRUE(backend->Seed(seedAt, Fill(c.seed, id)));
            // Read back instead of reusing the seed, so the comparison after a refusal is between
            // two values that took the same way through storage.
            const json before = backend->Peek(seedAt);
            const json value = Fill(c.value, id);
            // The caller's number picks the mark: for "-++-+" and Other, which is 2, it is '+'.
            const bool allowed = c.allowed[int(caller)] == '+';
            Outcome outcome = c.kind == Get ? backend->Read(caller, path)
                                            : backend->Write(caller, path, c.kind == Remove ? json() : value);
            EXPECT_EQ(outcome, allowed ? Outcome::Allowed : Outcome::Denied);
            if (c.kind == Get)
                continue;
            // Goes by the actual outcome, not the expected one: whatever the backend answered, the
            // stored data has to agree with it. A permitted write is visible in full at its path,
            // and a refused one leaves the seeded node as it was.
            if (outcome == Outcome::Allowed)
                EXPECT_EQ(backend->Peek(path), value);
            else
                EXPECT_EQ(backend->Peek(seedAt), before);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudRulesTableTest,
                         ::testing::Values(RulesBackendKind::File, RulesBackendKind::Local, RulesBackendKind::Rest),
                         [](const auto& info) {
                             // The text returned becomes part of the test's name, so it has to be
                             // unique per backend and made of letters, digits or underscores.
                             switch (info.param) {
                             case RulesBackendKind::File:
                                 return "DeployedFile";
                             case RulesBackendKind::Local:
                                 return "Local";
                             case RulesBackendKind::Rest:
                                 return "Rest";
                             }
                             return "";
                         });

// Every way of writing, on both clouds: a write that would change nothing is
// judged like any other, by who sends it.
class CloudRulesWriteTest : public ::testing::TestWithParam<CloudBackendKind> {};

TEST_P(CloudRulesWriteTest, AWriteThatChangesNothingIsJudgedByWhoSendsIt) {
    auto world = MakeCloudTestWorld(GetParam());
    ASSERT_TRUE(world->Start());
    {
        // The clients live in an inner block so that they are gone before the world is stopped.
        CloudTestClient alice = world->Client("alice");
        CloudTestClient bob = world->Client("bob");
        CloudTestClient nobody = world->Client("");
        const CloudPath profile = CloudPath::Literal("Profile").Child(alice.uid);
        const json stored = {{"name", "A"}};
        ASSERT_TRUE(Write(*alice.db, profile, stored).ok);
        // Commits without touching the value, so the transaction asks to store exactly what is
        // already there. A shortcut that skips unchanged data would answer with success and not
        // ask the rules.
        auto unchanged = [](json&) { return CloudUpdate::Commit; };
        // The same unchanged data goes out three ways: as a whole node, as a list of children,
        // which puts "name" below the profile, and as a transaction. Each has to name Denied as
        // the error, and the transaction must not report a commit either.
        for (CloudTestClient* who : {&nobody, &bob}) {
            SCOPED_TRACE(who->name.empty() ? "nobody signed in" : who->name);
            EXPECT_EQ(Write(*who->db, profile, stored).error, CloudError::Denied);
            EXPECT_EQ(UpdateChildren(*who->db, profile, stored).error, CloudError::Denied);
            CloudTransactionResult t = Transact(*who->db, profile, unchanged);
            EXPECT_EQ(t.error, CloudError::Denied);
            EXPECT_FALSE(t.committed);
        }
        // The counterpart to the loop: the same empty transaction succeeds for the owner, so the
        // refusals above come from who sent it.
        EXPECT_TRUE(Transact(*alice.db, profile, unchanged).committed);

        // A receipt is taken once: the same receipt again is refused, not answered as a success.
        CloudTestClient op = world->Client("op");
        // Operators are listed by uid, which is known only once the client exists, and the gift
        // code below can only be created after that.
        world->SetOperators({op.uid});
        const CloudPath code = CloudPath::Literal("GiftCode/SPRING");
        ASSERT_TRUE(Write(*op.db, code, json{{"codeId", "SPRING"}, {"max", 10}}).ok);
        const CloudPath receipt = code.Child("received").Child(alice.uid);
        // The keys are paths relative to the gift code, so the receipt and the count land in one
        // write and are judged together. The count goes from nothing to 1, the first permitted
        // step.
        const json use = {{"received/" + alice.uid, alice.uid}, {"count", 1}};
        ASSERT_TRUE(UpdateChildren(*alice.db, code, use).ok);
        EXPECT_EQ(UpdateChildren(*alice.db, code, use).error, CloudError::Denied);
        // Here the count is raised properly, from 1 to 2 with a max of 10, so the receipt already
        // stored is the one thing that sets this apart from a permitted use.
        EXPECT_EQ(UpdateChildren(*alice.db, code, {{"received/" + alice.uid, alice.uid}, {"count", 2}}).error,
                  CloudError::Denied);
        EXPECT_EQ(Write(*alice.db, receipt, alice.uid).error, CloudError::Denied);
        EXPECT_EQ(Transact(*alice.db, receipt, unchanged).error, CloudError::Denied);
        EXPECT_EQ(Read(*alice.db, receipt).value, alice.uid);
    }
    world->Stop();
    MainThread::Drain();
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudRulesWriteTest,
                         ::testing::Values(CloudBackendKind::Local, CloudBackendKind::Rest),
                         [](const auto& info) { return info.param == CloudBackendKind::Local ? "Local" : "Rest"; });

// A gift code's use: the player's receipt and a raise of the count by one,
// within the code's max, in one write; on both clouds.
class GiftCodeUseTest : public ::testing::TestWithParam<CloudBackendKind> {};

// Walks through single uses from different starting records, then lets two uses compete for the
// last place.
TEST_P(GiftCodeUseTest, AUseIsTakenOncePerPlayerAndAtMostMaxTimes) {
    auto world = MakeCloudTestWorld(GetParam());
    ASSERT_TRUE(world->Start());
    {
        CloudTestClient op = world->Client("op");
        world->SetOperators({op.uid});
        CloudTestClient carol = world->Client("carol");
        CloudTestClient dave = world->Client("dave");
        const CloudPath code = CloudPath::Literal("GiftCode/SPRING");
        // The one write a use consists of: use("c", 3) gives {"received/c": "c", "count": 3}.
        auto use = [](const std::string& receiver, json count) {
            return json{{"received/" + receiver, receiver}, {"count", std::move(count)}};
        };
        // `own` false files the receipt under dave's uid while `who` is still the one signed in.
        struct Case {
            const char* name;
            json record;
            CloudTestClient* who;
            bool own;
            json count;
            bool allowed;
        };
        // Two of three uses are taken, so 3 is the single count that passes: 2 is no raise and 4
        // is a raise by two. The record without a count starts from nothing, where 1 passes and 2
        // does not.
        const json used2 = {{"codeId", "SPRING"}, {"max", 3}, {"count", 2}, {"received", {{"x", "x"}, {"y", "y"}}}};
        const json fresh = {{"codeId", "SPRING"}, {"max", 3}};
        const Case cases[] = {
            {"the third of three", used2, &carol, true, 3, true},
            {"past max", json{{"codeId", "SPRING"}, {"max", 2}, {"count", 2}}, &carol, true, 3, false},
            {"max 0", json{{"codeId", "SPRING"}, {"max", 0}}, &carol, true, 1, false},
            {"no max", json{{"codeId", "SPRING"}}, &carol, true, 1, false},
            {"the first use", fresh, &carol, true, 1, true},
            {"a first use counted as two", fresh, &carol, true, 2, false},
            {"the count not raised", used2, &carol, true, 2, false},
            {"the count raised by two", used2, &carol, true, 4, false},
            {"the count as text", used2, &carol, true, "3", false},
            {"a receipt for another", used2, &carol, false, 3, false},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            // Replaces the whole record, which also clears the receipts of the case before.
            // Otherwise carol's receipt from the first case would cause the later refusals.
            ASSERT_TRUE(Write(*op.db, code, c.record).ok);
            const std::string receiver = c.own ? c.who->uid : dave.uid;
            CloudResult r = UpdateChildren(*c.who->db, code, use(receiver, c.count));
            EXPECT_EQ(r.ok, c.allowed) << r.message;
            // Checks the receipt on its own, read by the operator: a refused use must not leave
            // half of its write behind.
            EXPECT_EQ(Read(*op.db, code.Child("received").Child(receiver)).Exists(), c.allowed);
        }

        // Racing for the last use: two players, and two devices of one player.
        struct Race {
            const char* name;
            CloudTestClient* second;
        };
        CloudTestClient carolAgain = world->Client("carol");
        // Both requests ask for the count 3 from a stored 2. Whichever is judged first makes it 3,
        // and the other then finds a count it does not raise. For one player twice, the receipt is
        // already there as well.
        for (const Race& race : {Race{"two players", &dave}, Race{"one player twice", &carolAgain}}) {
            SCOPED_TRACE(race.name);
            ASSERT_TRUE(Write(*op.db, code, used2).ok);
            int done = 0, ok = 0;
            // Update returns before its answer arrives, so both requests are on their way before
            // either result is looked at. The callbacks count answers and successes separately,
            // and Pump waits for both answers.
            for (CloudTestClient* who : {&carol, race.second})
                who->db->Update(code, use(who->uid, 3), [&](const CloudResult& r) { ++done, ok += r.ok; });
            ASSERT_TRUE(Pump([&] { return done == 2; }));
            EXPECT_EQ(ok, 1);
            // The final count shows that the loser changed nothing: still 3, not 4.
            EXPECT_EQ(Read(*op.db, code.Child("count")).value, 3);
        }
    }
    world->Stop();
    MainThread::Drain();
}

INSTANTIATE_TEST_SUITE_P(Backends, GiftCodeUseTest, ::testing::Values(CloudBackendKind::Local, CloudBackendKind::Rest),
                         [](const auto& info) { return info.param == CloudBackendKind::Local ? "Local" : "Rest"; });

// The best time of a few rounds of `rounds` decisions, in seconds.
template <class F> double BestOf(int rounds, F&& decide) {
    // Starts above any real measurement, so the first round replaces it. The smallest of five
    // rounds is kept because other work on the machine can only add time.
    double best = 1e9;
    for (int r = 0; r < 5; ++r) {
        auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i)
            decide(i);
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

TEST(CloudRulesCost, AnEntryIsJudgedWithoutLookingAtItsSiblings) {
    const CloudPath entries = CloudPath::Literal("Tournament/normal/playerDatas");
    json crowded;
    // Indexing creates the missing objects on the way, and the reference lets the loop fill the
    // map in place.
    json& map = crowded["Tournament"]["normal"]["playerDatas"];
    for (int i = 0; i < 100000; ++i)
        map["player" + std::to_string(i)] = json{{"wave", i}, {"time", 60}};
    map["alice"] = json{{"wave", 1}};
    // The same path and the same entry for alice as in the crowded tree, so the number of siblings
    // is what differs between the two measurements.
    const json alone = {{"Tournament", {{"normal", {{"playerDatas", {{"alice", {{"wave", 1}}}}}}}}}};
    const CloudRuleContext alice{"alice", false};
    const CloudRuleSet& rules = CloudRules::Deployed();

    auto cost = [&](const json& tree) {
        return BestOf(200, [&](int i) {
            // Alternates between a removal for odd i and an entry for even i, so both kinds of
            // decision are timed. The tree is const and nothing is applied, so each of the 200
            // decisions starts from the same state.
            CloudRuleSet::Puts puts = {{entries.Child("alice"), i % 2 ? json() : json{{"id", "alice"}, {"wave", i}}}};
            EXPECT_TRUE(rules.CanWrite(alice, tree, puts));
        });
    };
    double none = cost(alone);
    // The limit below is ten times the lone cost plus two milliseconds, the second part absorbing
    // timer noise when the lone cost is tiny: 0.5 ms alone allows 7 ms among the crowd.
    double many = cost(crowded);
    // Copying or comparing the entries would cost thousands of times more.
    EXPECT_LT(many, none * 10 + 0.002) << "alone " << none << " s, among 100000 entries " << many << " s";
    std::cout << "200 entry writes judged: alone " << none * 1e3 << " ms, among 100000 entries " << many * 1e3
              << " ms\n";
}

// The same through the store, where the hosted-like rules meet the disk: the
// median write of one entry among 100000 costs about what it costs alone.
TEST(CloudRulesCost, AnEntryWriteToTheStoreDoesNotGrowWithTheTournament) {
    auto store = LocalCloudStore::Open((test::TestFolder("cloud-rules-cost") / "cloud.db").string());
    ASSERT_TRUE(store);
    store->SetOperators({"op"});
    // Hands requests straight to the store with the uid filled in, without clients or a server, so
    // the time measured is the store's own.
    auto run = [&](const std::string& uid, const CloudPath& path, json value) {
        CloudRequest r;
        r.op = CloudOp::Set;
        r.path = path;
        r.value = std::move(value);
        r.auth.uid = uid;
        r.deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        return store->Run(r);
    };
    const CloudPath entries = CloudPath::Literal("Tournament/normal/playerDatas");
    // Of 15 sorted times the one at index 7 is taken, so a few slow disk writes do not move the
    // result. Each write carries a different wave, so there is a real change to store every time.
    auto median = [&] {
        std::vector<double> times;
        for (int i = 0; i < 15; ++i) {
            auto start = std::chrono::steady_clock::now();
            CloudReply r = run("alice", entries.Child("alice"), json{{"id", "alice"}, {"wave", i}});
            times.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            EXPECT_TRUE(r.ok) << r.message;
        }
        std::sort(times.begin(), times.end());
        return times[times.size() / 2];
    };
    // Has to be measured before the crowd is written, while alice's entry is alone under the node.
    double none = median();
    // Written by the operator, because replacing the entries as a whole is refused to players. The
    // Set also drops alice's entry, so the first write of the second median creates it again.
    json crowd = json::object();
    for (int i = 0; i < 100000; ++i)
        crowd["player" + std::to_string(i)] = json{{"wave", i}};
    ASSERT_TRUE(run("op", entries, std::move(crowd)).ok);
    // The limit below leaves room for the disk: with 2 ms alone, 5 times that plus 50 ms allows 60
    // ms.
    double many = median();
    // The disk's own time varies; judging by the whole node cost hundreds of milliseconds a write.
    EXPECT_LT(many, none * 5 + 0.05) << "alone " << none << " s, among 100000 entries " << many << " s";
    std::cout << "an entry written to the store: alone " << none * 1e3 << " ms, among 100000 entries " << many * 1e3
              << " ms\n";
}

} // namespace
} // namespace lw
