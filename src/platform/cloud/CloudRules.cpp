/*
 * Judges one write against a fixed tree of rule nodes, walking the tree along the changed keys and
 * comparing the stored value with the value the write would leave. Check decides a node and
 * Descend picks the child for a key; they call each other, sharing the current path, the captured
 * wildcard keys and the first refused path. Operators pass before the walk begins. Reads need no
 * tree: the first key decides them, and under Backup the second as well.
 */
#include "platform/cloud/CloudRules.h"

#include "platform/cloud/CloudValue.h"

#include <map>
#include <memory>
#include <set>
#include <vector>

namespace lw {
namespace {

using json = nlohmann::json;
using Keys = std::vector<std::string>;

// Evaluate gives each rule its meaning. None and Operator both refuse there, since CanWrite lets
// operators through earlier; they differ in Check, where None means the node has no rule of its
// own to try.
enum class Rule {
    None,
    Operator,
    Owner,
    OwnerPrivate,
    Receiver,
    RaiseOnly,
    CreateOnce,
    SetFalse,
    RemoveWhenSettled,
    CreateWhenSettled,
    OwnerRemove,
    Player,
    PlayerRemove,
};

// A node of the rule tree. A node without children governs its whole subtree
// by `self`. A node with children allows any write that changes it when
// `self` allows the change of the whole node; otherwise it judges each child
// that changes.
struct Node {
    Rule self = Rule::None;
    std::map<std::string, Node> named;
    // The key matched by the wildcard is captured under this name. Evaluate looks up "id" only, so
    // the captures "code", "rank", "room" and "kind" influence no decision.
    std::string wildcardName;
    std::unique_ptr<Node> wildcard;
    // Takes the keys that neither a named child nor a wildcard matches, and captures nothing.
    std::unique_ptr<Node> other;

    bool HasChildren() const { return !named.empty() || wildcard || other; }
    // Map entries stay put when siblings are added, so BuildTree can hold the returned reference
    // while it goes on building. A second call with the same key keeps the children and replaces
    // the rule.
    Node& Named(const std::string& key, Rule rule = Rule::None) {
        Node& n = named[key];
        n.self = rule;
        return n;
    }
    Node& Wildcard(const std::string& name, Rule rule = Rule::None) {
        wildcardName = name;
        wildcard = std::make_unique<Node>();
        wildcard->self = rule;
        return *wildcard;
    }
    Node& Other(Rule rule) {
        other = std::make_unique<Node>();
        other->self = rule;
        return *other;
    }
};

Node BuildTree() {
    Node root;
    root.Named("Profile").Wildcard("id", Rule::Owner);
    root.Named("Backup").Wildcard("id", Rule::OwnerPrivate);
    root.Named("PlayerBanned", Rule::Operator);
    root.Named("Version", Rule::Operator);
    // Under a code, only received/<id> is open to players; every other key falls to the operator
    // rule.
    Node& code = root.Named("GiftCode").Wildcard("code");
    code.Named("received").Wildcard("id", Rule::Receiver);
    code.Other(Rule::Operator);

    Node& arena = root.Named("ArenaVer3");
    arena.Named("activate", Rule::Operator);
    arena.Named("playerDatas").Wildcard("id", Rule::Owner);
    Node& rank = arena.Named("rankDatas").Wildcard("rank");
    Node& info = rank.Named("info");
    info.Named("lastRoom", Rule::RaiseOnly);
    info.Other(Rule::Operator);
    Node& room = rank.Named("rooms").Wildcard("room");
    room.Named("info", Rule::CreateOnce);
    room.Named("activate", Rule::SetFalse);
    // Two ways lead through here: the whole list may be removed once the room is settled, and
    // before that each player changes only the entry under their own id.
    room.Named("playerDatas", Rule::RemoveWhenSettled).Wildcard("id", Rule::Owner);
    room.Named("resultDatas", Rule::CreateWhenSettled).Wildcard("id", Rule::OwnerRemove);
    rank.Other(Rule::Operator);
    arena.Other(Rule::Operator);

    Node& tournament = root.Named("Tournament");
    tournament.Named("activate", Rule::Operator);
    Node& kind = tournament.Wildcard("kind");
    kind.Named("setup", Rule::Player);
    kind.Named("playerDatas", Rule::PlayerRemove).Wildcard("id", Rule::Owner);
    kind.Named("playerTops", Rule::Player);
    kind.Other(Rule::Operator);

    root.Other(Rule::Operator);
    return root;
}

const Node& Tree() {
    static const Node tree = BuildTree();
    return tree;
}

// A null pointer stands for an absent value: two absent sides are equal, an absent and a present
// one are not.
bool SameValue(const json* a, const json* b) {
    if (!a || !b)
        return a == b;
    return *a == *b;
}

bool IsPrefix(const Keys& prefix, const Keys& keys) {
    if (prefix.size() > keys.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (prefix[i] != keys[i])
            return false;
    return true;
}

class Judge {
public:
    Judge(const CloudRuleContext& who, const json& root, const Keys& writeKeys, const json& value)
        : m_who(who), m_root(root), m_write(writeKeys), m_value(value) {}

    // `at` is the path of `node` and comes back unchanged. A node whose value the write leaves as
    // it was passes without its rule being asked.
    bool Check(const Node& node, Keys& at) {
        if (node.HasChildren() && IsPrefix(at, m_write) && at.size() < m_write.size()) {
            // A node's own rule covers every write below it too, as in the hosted service's rules.
            if (node.self != Rule::None) {
                // After copies the whole node here, so this is done only for nodes with a rule of
                // their own; the root has none and is not copied on the way down.
                json storage;
                const json* before = Before(at);
                const json* after = After(at, storage);
                if (SameValue(before, after) || Evaluate(node.self, at, before, after))
                    return true;
            }
            // Otherwise only the child on the write's path changes.
            return Descend(node, at, m_write[at.size()]);
        }
        // Reached at or below the written path, and also above it for a node without children: a
        // write to Version/x is judged as a change of Version.
        json storage;
        const json* before = Before(at);
        const json* after = After(at, storage);
        if (SameValue(before, after))
            return true;
        if (!node.HasChildren())
            return Allows(node.self, at, before, after);
        // A failure here is not recorded as a refusal, because the children may still allow the
        // change one by one.
        if (node.self != Rule::None && Evaluate(node.self, at, before, after))
            return true;
        // Keys of both sides are needed: those only in `before` are removals, those only in
        // `after` are additions.
        std::set<std::string> keys;
        for (const json* side : {before, after})
            if (side && side->is_object())
                for (auto it = side->begin(); it != side->end(); ++it)
                    keys.insert(it.key());
        for (const auto& key : keys)
            if (!Descend(node, at, key))
                return false;
        return true;
    }

    const std::string& refused() const { return m_refused; }

private:
    // Exactly one child is chosen and there is no falling back: Tournament/activate meets its
    // operator rule and never the "kind" wildcard.
    bool Descend(const Node& node, Keys& at, const std::string& key) {
        const Node* child = nullptr;
        std::string captured;
        if (auto it = node.named.find(key); it != node.named.end()) {
            child = &it->second;
        } else if (node.wildcard) {
            child = node.wildcard.get();
            captured = node.wildcardName;
        } else if (node.other) {
            child = node.other.get();
        }
        at.push_back(key);
        bool ok = false;
        // A key that matches nothing is refused, such as a room key other than info, activate,
        // playerDatas and resultDatas.
        if (!child) {
            Refuse(at);
        } else {
            std::string previous;
            if (!captured.empty()) {
                // The old capture is put back after the child is judged, so one sibling's id
                // cannot serve as the id of the next.
                previous = m_captures[captured];
                m_captures[captured] = key;
            }
            ok = Check(*child, at);
            if (!captured.empty())
                m_captures[captured] = previous;
        }
        at.pop_back();
        return ok;
    }

    const json* Before(const Keys& at) const { return CloudValue::Find(m_root, at); }

    // With a write to a/b, the node a/b/c is looked up inside the new value, while a is copied and
    // the write put into the copy. That copy lives in `storage`, which must outlive the returned
    // pointer. Paths beside the write keep their old value.
    const json* After(const Keys& at, json& storage) const {
        if (IsPrefix(m_write, at)) {
            Keys rest(at.begin() + long(m_write.size()), at.end());
            return CloudValue::Find(m_value, rest);
        }
        if (IsPrefix(at, m_write)) {
            const json* before = Before(at);
            storage = before ? *before : json();
            Keys rest(m_write.begin() + long(at.size()), m_write.end());
            CloudValue::Put(storage, rest, m_value);
            return storage.is_null() ? nullptr : &storage;
        }
        return Before(at);
    }

    // Looks at the "activate" beside the judged node: for rooms/7/resultDatas that is
    // rooms/7/activate. It reads the tree before the write, so the room must have been set to
    // false by an earlier write. An absent or non-boolean flag counts as not settled. `at` must
    // not be empty.
    bool Settled(const Keys& at) const {
        Keys activate(at.begin(), at.end() - 1);
        activate.push_back("activate");
        const json* v = Before(activate);
        return v && v->is_boolean() && !v->get<bool>();
    }

    bool Allows(Rule rule, const Keys& at, const json* before, const json* after) {
        bool ok = Evaluate(rule, at, before, after);
        if (!ok)
            Refuse(at);
        return ok;
    }

    bool Evaluate(Rule rule, const Keys& at, const json* before, const json* after) const {
        if (m_who.uid.empty())
            return false;
        // OwnerPrivate differs from Owner only here: it still applies to a banned player.
        if (m_who.banned && rule != Rule::OwnerPrivate)
            return false;
        const std::string& id = Captured("id");
        switch (rule) {
        case Rule::None:
        case Rule::Operator:
            return false;
        case Rule::Owner:
        case Rule::OwnerPrivate:
            return id == m_who.uid;
        case Rule::Receiver:
            // A code is claimed once, by storing one's own id under one's own id: received/u1 =
            // "u1". A later change or removal fails because `before` exists.
            return id == m_who.uid && !before && after && after->is_string() &&
                   after->get_ref<const std::string&>() == m_who.uid;
        case Rule::RaiseOnly:
            // With 7 stored, 8 passes and 6 is refused. Removal is refused too; with nothing
            // stored any integer passes.
            return after && after->is_number_integer() &&
                   (!before || (before->is_number_integer() && before->get<int64_t>() <= after->get<int64_t>()));
        case Rule::CreateOnce:
            return !before;
        case Rule::SetFalse:
            return after && after->is_boolean() && !after->get<bool>();
        case Rule::RemoveWhenSettled:
            return !after && Settled(at);
        case Rule::CreateWhenSettled:
            return !before && Settled(at);
        case Rule::OwnerRemove:
            return !after && id == m_who.uid;
        case Rule::Player:
            return true;
        case Rule::PlayerRemove:
            return !after;
        }
        return false;
    }

    const std::string& Captured(const std::string& name) const {
        // Gives the returned reference something lasting to point at when nothing was captured.
        static const std::string none;
        auto it = m_captures.find(name);
        return it == m_captures.end() ? none : it->second;
    }

    // Keeps the first refusal only. The keys Profile and u2 become "Profile/u2"; an empty path
    // becomes "/".
    void Refuse(const Keys& at) {
        if (!m_refused.empty())
            return;
        std::string text;
        for (const auto& key : at) {
            text += '/';
            text += key;
        }
        m_refused = text.empty() ? std::string(1, '/') : text.substr(1);
    }

    // These are references, so a Judge must not outlive the arguments it was made from.
    const CloudRuleContext& m_who;
    const json& m_root;
    const Keys& m_write;
    const json& m_value;
    std::map<std::string, std::string> m_captures;
    std::string m_refused;
};

} // namespace

bool CloudRules::CanRead(const CloudRuleContext& who, const CloudPath& path) {
    if (!path.Valid())
        return false;
    if (who.isOperator)
        return true;
    // Reading the whole database is refused because the answer would include Backup; reading
    // Backup itself is refused for lack of an id.
    const auto& keys = path.Keys();
    if (keys.empty())
        return false;
    if (keys[0] != "Backup")
        return true;
    return keys.size() >= 2 && !who.uid.empty() && keys[1] == who.uid;
}

// `why` is written only when the walk refuses; an invalid path returns false and leaves it
// untouched.
bool CloudRules::CanWrite(const CloudRuleContext& who, const json& root, const CloudPath& path, const json& value,
                          std::string* why) {
    if (!path.Valid())
        return false;
    if (who.isOperator)
        return true;
    Judge judge(who, root, path.Keys(), value);
    Keys at;
    bool ok = judge.Check(Tree(), at);
    if (!ok && why)
        *why = judge.refused();
    return ok;
}

// Only a stored true counts as banned; an absent entry or another type does not. The id is checked
// as a key before it becomes part of a path.
bool CloudRules::IsBanned(const json& root, const std::string& uid) {
    if (uid.empty() || !CloudPath::IsValidKey(uid))
        return false;
    const json* v = CloudValue::Find(root, Keys{"PlayerBanned", uid});
    return v && v->is_boolean() && v->get<bool>();
}

} // namespace lw
