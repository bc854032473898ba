/*
 * Parses a JSON document of access rules into a tree and decides from it whether a caller may read
 * a path or make a set of writes. Each rule expression becomes a flat list of nodes held at its
 * place in the tree, and one error anywhere leaves the set without rules. For a call, Granted
 * walks the tree along the path's keys, records what the wildcards matched and has an Evaluator
 * run the rules on the way until one yields true. Write rules can also ask about the tree as the
 * puts would leave it.
 */
#include "platform/cloud/CloudRuleSet.h"

#include "platform/cloud/CloudValue.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace lw {
namespace {

using json = nlohmann::json;
using Keys = std::vector<std::string>;

// What an expression node does. The snapshot methods, Child to HasChildren, reach
// Evaluator::Method through the default case of Eval, so an operator added here without a case of
// its own evaluates to an error.
enum class Op {
    Literal,
    Auth,
    Root,
    Data,
    NewData,
    Capture,
    Member,
    Child,
    Parent,
    Exists,
    Val,
    IsNumber,
    IsString,
    IsBoolean,
    HasChildren,
    Not,
    And,
    Or,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Add,
};

// One node of an expression; operands are indices into the rule's nodes.
struct Expr {
    Op op = Op::Literal;
    json literal;
    // Member: the member's name; Capture: the wildcard's name.
    std::string name;
    // -1 means no operand. The parser adds an operand before the node that uses it, so an index
    // points to an earlier entry and stays valid while the vector grows.
    int a = -1;
    int b = -1;
};

// A rule written as plain true or false is a single literal node; for an expression, `top` is the
// node evaluation starts from.
struct Rule {
    std::vector<Expr> nodes;
    int top = -1;
};

} // namespace

struct CloudRuleSet::Impl {
    // One level of the rules. A key follows `named` if it is listed there and `any` otherwise, so
    // a named child hides the wildcard completely, even when it holds no rule itself.
    struct Node {
        std::optional<Rule> read;
        std::optional<Rule> write;
        // What queries of this location may order by: child paths ("wave"), ".value".
        std::vector<std::string> indexOn;
        std::map<std::string, Node> named;
        std::string wildcard;
        std::unique_ptr<Node> any;
    };
    Node root;
};

namespace {

using Node = CloudRuleSet::Impl::Node;

struct Token {
    enum Kind { End, Name, Number, Text, Punct } kind = End;
    std::string text;
};

// Recursive descent with one token of lookahead in m_token. Each precedence level is a method that
// calls the next tighter one, from ParseOr down to ParsePrimary. After an error the methods still
// return, possibly with -1 or a useless node, and Parse throws the result away.
class ExprParser {
public:
    ExprParser(std::string_view source, const std::set<std::string>& bound) : m_src(source), m_bound(bound) {}

    // Good for one call, as the nodes are moved out. The check for a token left over catches text
    // such as `true false`, where ParseOr stops after the first word without an error.
    bool Parse(Rule& rule, std::string& error) {
        Next();
        int top = ParseOr();
        if (m_error.empty() && m_token.kind != Token::End)
            Fail("unexpected \"" + m_token.text + "\"");
        if (!m_error.empty()) {
            error = m_error;
            return false;
        }
        rule.nodes = std::move(m_nodes);
        rule.top = top;
        return true;
    }

private:
    // Only the first reason is kept, since parsing runs on a little after an error and would
    // otherwise replace it with a mere consequence.
    void Fail(const std::string& why) {
        if (m_error.empty())
            m_error = why;
    }

    // At the end of the text, and after a failure in here, the token is End; Accept never matches
    // that, so the operator loops stop.
    void Next() {
        while (m_pos < m_src.size() && std::isspace(static_cast<unsigned char>(m_src[m_pos])))
            ++m_pos;
        m_token = {};
        if (m_pos >= m_src.size())
            return;
        char c = m_src[m_pos];
        auto isName = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '$'; };
        if (std::isalpha(static_cast<unsigned char>(c)) || c == '_' || c == '$') {
            size_t start = m_pos;
            while (m_pos < m_src.size() && isName(m_src[m_pos]))
                ++m_pos;
            m_token = {Token::Name, std::string(m_src.substr(start, m_pos - start))};
            return;
        }
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t start = m_pos;
            // Digits and dots are taken loosely, so "1.2.3" is one token, and ParsePrimary leaves
            // it to CloudValue::Parse whether that is a number. No sign is read: `-` is an
            // unsupported character.
            while (m_pos < m_src.size() &&
                   (std::isdigit(static_cast<unsigned char>(m_src[m_pos])) || m_src[m_pos] == '.'))
                ++m_pos;
            m_token = {Token::Number, std::string(m_src.substr(start, m_pos - start))};
            return;
        }
        if (c == '\'' || c == '"') {
            std::string text;
            ++m_pos;
            while (m_pos < m_src.size() && m_src[m_pos] != c) {
                // A backslash makes the next character literal, so an escaped quote does not end
                // the text. Nothing is translated: a backslash before n gives a plain n.
                if (m_src[m_pos] == '\\' && m_pos + 1 < m_src.size())
                    ++m_pos;
                text += m_src[m_pos++];
            }
            if (m_pos >= m_src.size()) {
                Fail("unterminated text");
                return;
            }
            ++m_pos;
            m_token = {Token::Text, std::move(text)};
            return;
        }
        // The first match wins, so longer operators stand before their own prefixes. With "<"
        // ahead of "<=", `a <= b` would yield "<" and then fail on the lone "=".
        for (const char* punct :
             {"===", "!==", "==", "!=", "<=", ">=", "&&", "||", "<", ">", "!", "(", ")", ".", ",", "+"}) {
            std::string_view p(punct);
            if (m_src.substr(m_pos, p.size()) == p) {
                m_pos += p.size();
                m_token = {Token::Punct, std::string(p)};
                return;
            }
        }
        Fail(std::string("unsupported character '") + c + "'");
        m_pos = m_src.size();
    }

    bool Accept(const char* punct) {
        if (m_token.kind == Token::Punct && m_token.text == punct) {
            Next();
            return true;
        }
        return false;
    }

    void Expect(const char* punct) {
        if (!Accept(punct))
            Fail(std::string("expected \"") + punct + "\"");
    }

    int Add(Expr e) {
        m_nodes.push_back(std::move(e));
        return int(m_nodes.size()) - 1;
    }

    int Binary(Op op, int a, int b) {
        Expr e;
        e.op = op;
        e.a = a;
        e.b = b;
        return Add(std::move(e));
    }

    // Loosest level. `true || false && 1 == 2 + 3` becomes Or(true, And(false, Equal(1, Add(2,
    // 3)))).
    int ParseOr() {
        int left = ParseAnd();
        while (m_error.empty() && Accept("||"))
            left = Binary(Op::Or, left, ParseAnd());
        return left;
    }

    int ParseAnd() {
        int left = ParseEquality();
        while (m_error.empty() && Accept("&&"))
            left = Binary(Op::And, left, ParseEquality());
        return left;
    }

    // The two- and three-character forms mean the same here. The loop does not test for an error,
    // but each turn consumes an operator, so it ends with the text at the latest.
    int ParseEquality() {
        int left = ParseRelation();
        for (;;) {
            if (Accept("===") || Accept("=="))
                left = Binary(Op::Equal, left, ParseRelation());
            else if (Accept("!==") || Accept("!="))
                left = Binary(Op::NotEqual, left, ParseRelation());
            else
                return left;
        }
    }

    // Chains group to the left: `1 < 2 < 3` becomes (1 < 2) < 3, which parses but evaluates to an
    // error, because a boolean has no order against a number.
    int ParseRelation() {
        int left = ParseAdditive();
        for (;;) {
            if (Accept("<="))
                left = Binary(Op::LessEqual, left, ParseAdditive());
            else if (Accept(">="))
                left = Binary(Op::GreaterEqual, left, ParseAdditive());
            else if (Accept("<"))
                left = Binary(Op::Less, left, ParseAdditive());
            else if (Accept(">"))
                left = Binary(Op::Greater, left, ParseAdditive());
            else
                return left;
        }
    }

    int ParseAdditive() {
        int left = ParseUnary();
        while (m_error.empty() && Accept("+"))
            left = Binary(Op::Add, left, ParseUnary());
        return left;
    }

    // `!` binds looser than `.` and tighter than the comparisons: `!data.exists()` negates the
    // result of exists(), while `!true == false` compares the negated value. Operand b stays -1
    // and is not evaluated.
    int ParseUnary() {
        if (Accept("!"))
            return Binary(Op::Not, ParseUnary(), -1);
        return ParsePostfix(ParsePrimary());
    }

    // Returns -1 only once an error is set, and Parse then drops the nodes. Parentheses leave no
    // node of their own; they only steer the grouping.
    int ParsePrimary() {
        if (!m_error.empty())
            return -1;
        Token t = m_token;
        if (t.kind == Token::Punct && t.text == "(") {
            Next();
            int inner = ParseOr();
            Expect(")");
            return inner;
        }
        Expr e;
        if (t.kind == Token::Number || t.kind == Token::Text) {
            e.literal = t.kind == Token::Text ? json(t.text) : CloudValue::Parse(t.text);
            if (e.literal.is_discarded())
                Fail("bad number " + t.text);
            Next();
            return Add(std::move(e));
        }
        if (t.kind != Token::Name) {
            Fail(t.kind == Token::End ? "unexpected end" : "unexpected \"" + t.text + "\"");
            return -1;
        }
        Next();
        static const std::map<std::string, Op> names = {
            {"auth", Op::Auth}, {"root", Op::Root}, {"data", Op::Data}, {"newData", Op::NewData}};
        if (t.text == "true" || t.text == "false" || t.text == "null") {
            e.literal = t.text == "null" ? json() : json(t.text == "true");
        } else if (auto it = names.find(t.text); it != names.end()) {
            e.op = it->second;
        } else if (t.text[0] == '$' && m_bound.count(t.text)) {
            // The name must belong to a wildcard opened on the way down to this rule, so a
            // misspelt one fails when the rules are parsed rather than denying calls later.
            e.op = Op::Capture;
            e.name = t.text;
        } else {
            Fail("unknown variable " + t.text);
        }
        return Add(std::move(e));
    }

    // Applies `.name` and `.name(...)` from left to right, each new node taking the one before as
    // operand a. `data.child('x').val()` adds Data, the literal, Child and Val at indices 0 to 3
    // and returns 3.
    int ParsePostfix(int target) {
        // The number is the count of arguments, 0 or 1.
        static const std::map<std::string, std::pair<Op, int>> methods = {
            {"child", {Op::Child, 1}},         {"parent", {Op::Parent, 0}},
            {"exists", {Op::Exists, 0}},       {"val", {Op::Val, 0}},
            {"isNumber", {Op::IsNumber, 0}},   {"isString", {Op::IsString, 0}},
            {"isBoolean", {Op::IsBoolean, 0}}, {"hasChildren", {Op::HasChildren, 0}}};
        while (m_error.empty() && Accept(".")) {
            if (m_token.kind != Token::Name) {
                Fail("expected a name after \".\"");
                return -1;
            }
            std::string name = m_token.text;
            Next();
            Expr e;
            e.a = target;
            if (!Accept("(")) {
                // Members of auth only: string and snapshot properties are not judged here.
                Op on = target < 0 ? Op::Literal : m_nodes[size_t(target)].op;
                // A member may follow a member, which is what admits `auth.token.operator`.
                if (on != Op::Auth && on != Op::Member) {
                    Fail("unsupported property " + name);
                    return -1;
                }
                e.op = Op::Member;
                e.name = std::move(name);
                target = Add(std::move(e));
                continue;
            }
            // Only the method's name is checked here, not what it is called on: `auth.exists()`
            // parses and becomes an error when evaluated.
            auto it = methods.find(name);
            if (it == methods.end()) {
                Fail("unsupported method " + name + "()");
                return -1;
            }
            e.op = it->second.first;
            if (it->second.second == 1)
                e.b = ParseOr();
            Expect(")");
            target = Add(std::move(e));
        }
        return target;
    }

    std::string_view m_src;
    const std::set<std::string>& m_bound;
    size_t m_pos = 0;
    Token m_token;
    std::vector<Expr> m_nodes;
    std::string m_error;
};

bool ParseRule(const json& value, const std::set<std::string>& bound, std::optional<Rule>& out, std::string& error) {
    Rule rule;
    if (value.is_boolean()) {
        Expr e;
        e.literal = value.get<bool>();
        rule.nodes.push_back(std::move(e));
        rule.top = 0;
    } else if (!value.is_string()) {
        error = "a rule is true, false or an expression";
        return false;
    } else if (!ExprParser(value.get_ref<const std::string&>(), bound).Parse(rule, error)) {
        return false;
    }
    out = std::move(rule);
    return true;
}

// ".indexOn": one entry or a list, each ".value" or a child path ("wave", "info/map").
bool ParseIndexOn(const json& value, std::vector<std::string>& out) {
    // A single entry is wrapped into a list so that both forms share the loop; an empty list is
    // refused.
    const json entries = value.is_array() ? value : json::array({value});
    if (entries.empty())
        return false;
    for (const json& entry : entries) {
        if (!entry.is_string())
            return false;
        const std::string& text = entry.get_ref<const std::string&>();
        CloudPath child = CloudPath::Literal(text);
        // The text must match the path's own spelling, because IndexError later compares entries
        // as plain strings.
        if (text != ".value" && (!child.Valid() || child.String() != text))
            return false;
        out.push_back(text);
    }
    return true;
}

// `bound` holds the wildcards open between the root and this node, and `at` serves only the
// messages. On failure the node may be half filled; CloudRuleSet::Parse then drops the whole tree.
bool ParseNode(const json& value, std::set<std::string>& bound, const std::string& at, Node& node, std::string& error) {
    if (!value.is_object()) {
        error = at + ": expected an object";
        return false;
    }
    for (auto it = value.begin(); it != value.end(); ++it) {
        const std::string& key = it.key();
        const std::string here = at + "/" + key;
        if (key == ".read" || key == ".write") {
            std::string why;
            if (!ParseRule(*it, bound, key == ".read" ? node.read : node.write, why)) {
                error = here + ": " + why;
                return false;
            }
        } else if (key == ".indexOn") {
            if (!ParseIndexOn(*it, node.indexOn)) {
                error = here + ": a child path, \".value\", or a list of them";
                return false;
            }
        } else if (!key.empty() && key[0] == '.') {
            // An unknown dotted key refuses the whole set instead of being skipped, so nobody
            // relies on a rule that would not be applied.
            error = here + ": not supported by the local rules";
            return false;
        } else if (!key.empty() && key[0] == '$') {
            // A name already used further up is refused as well, since a capture is looked up by
            // name and the outer one would be found first.
            if (node.any || key.size() < 2 || bound.count(key) ||
                !CloudPath::IsValidKey(std::string_view(key).substr(1))) {
                error = here + ": one new wildcard per level";
                return false;
            }
            node.wildcard = key;
            node.any = std::make_unique<Node>();
            // Bound only while the subtree is parsed: rules under `$id` may use it, its siblings
            // may not. Granted has captured the same names by the time it reaches those rules.
            bound.insert(key);
            bool ok = ParseNode(*it, bound, here, *node.any, error);
            bound.erase(key);
            if (!ok)
                return false;
        } else if (!CloudPath::IsValidKey(key)) {
            error = here + ": bad key";
            return false;
        } else if (!ParseNode(*it, bound, here, node.named[key], error)) {
            return false;
        }
    }
    return true;
}

// A node of the tree before or after the call, by its keys from the root.
struct Snapshot {
    // Also false for `root`, even in a write rule.
    bool after = false;
    Keys keys;
};

// The result of evaluating a node. Error is the default kind, so a value nobody filled in denies.
// Object stands for the value of a node with children, whose contents are not carried along.
struct Value {
    enum class Kind { Error, Json, Snapshot, Object } kind = Kind::Error;
    json j;
    Snapshot snap;

    static Value Error() { return {}; }
    static Value Of(json v) {
        Value out;
        out.kind = Kind::Json;
        out.j = std::move(v);
        return out;
    }
    bool IsBool() const { return kind == Kind::Json && j.is_boolean(); }
};

// What lies at a place of a tree: nothing, a leaf, or an object.
struct Found {
    enum class Kind { Absent, Leaf, Object } kind = Kind::Absent;
    // Set only for a leaf. It points into the old tree or into a put and is valid only as long as
    // they are.
    const json* leaf = nullptr;
};

Found Classify(const json* node) {
    if (!node)
        return {};
    if (node->is_object())
        return {Found::Kind::Object, nullptr};
    return {Found::Kind::Leaf, node};
}

// Equal lists count as a prefix too, so After treats a put exactly at a place like one above it.
bool IsPrefix(const Keys& prefix, const Keys& keys) {
    if (prefix.size() > keys.size())
        return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (prefix[i] != keys[i])
            return false;
    return true;
}

// Runs rules for one caller, one tree and one set of puts. It keeps references, so all three must
// outlive it, which is why CanRead and CanWrite hold `auth` in a local. Allows resets the fields
// that belong to a single rule, so one object serves each level of a walk and each put.
class Evaluator {
public:
    Evaluator(const json& auth, const json& root, const CloudRuleSet::Puts* puts)
        : m_auth(auth), m_root(root), m_puts(puts) {}

    // Whether `rule` allows the call at `keys[0..depth)`.
    bool Allows(const Rule& rule, const Keys& keys, size_t depth,
                const std::vector<std::pair<std::string, std::string>>& captures) {
        m_rule = &rule;
        m_keys = &keys;
        m_depth = depth;
        m_captures = &captures;
        Value v = Eval(rule.top);
        // Only the boolean true allows; an error, null, a number or the text "true" all deny.
        return v.IsBool() && v.j.get<bool>();
    }

private:
    // The tree after the call at `keys`, without building it: a put at or
    // above `keys` decides alone; below it only what exists is asked.
    Found After(const Keys& keys) const {
        for (const auto& [path, value] : *m_puts) {
            const Keys& at = path.Keys();
            if (IsPrefix(at, keys)) {
                // For a put at `a/b` and keys `a/b/c`, the rest is `c`, looked up inside the put's
                // value. The old tree is not asked, since the put replaces what lay there.
                Keys rest(keys.begin() + long(at.size()), keys.end());
                return Classify(CloudValue::Find(value, rest));
            }
        }
        const json* old = CloudValue::Find(m_root, keys);
        std::set<std::string> branches;
        for (const auto& [path, value] : *m_puts) {
            const Keys& at = path.Keys();
            if (at.size() > keys.size() && IsPrefix(keys, at)) {
                // A value written further down needs an object here, whether the old tree had a
                // leaf, an object or nothing.
                if (!value.is_null())
                    return {Found::Kind::Object, nullptr};
                // Only the next key down matters: asked about `a`, removals at `a/b/x` and `a/b/y`
                // both add `b`. The set counts it once, which the size comparison below relies on.
                branches.insert(at[keys.size()]);
            }
        }
        // Only removals below: a leaf stays; an object exists while a child is left.
        if (branches.empty() || !old || !old->is_object())
            return Classify(old);
        size_t touched = 0;
        for (const auto& key : branches)
            touched += old->contains(key) ? 1 : 0;
        // More children than touched branches means that one is out of reach of the removals and
        // keeps the object alive.
        if (old->size() > touched)
            return {Found::Kind::Object, nullptr};
        Keys below = keys;
        // Now each old child has a removal at or below it and must be asked in turn. With `a` =
        // {b: {x: 1, y: 2}} and `a/b/x` removed, `a` has no untouched child, but `a/b` still has
        // y, so both stay. Each call goes one key deeper towards a removed path, which ends the
        // recursion.
        for (const auto& key : branches) {
            if (!old->contains(key))
                continue;
            below.push_back(key);
            bool left = After(below).kind != Found::Kind::Absent;
            below.pop_back();
            if (left)
                return {Found::Kind::Object, nullptr};
        }
        return {};
    }

    Found Look(const Snapshot& s) const {
        if (s.after)
            return After(s.keys);
        return Classify(CloudValue::Find(m_root, s.keys));
    }

    // Uses the keys down to where the rule stands, not the whole path of the call: for a write at
    // `users/u1/name`, a rule at `users/$id` runs with depth 2 and sees `users/u1`.
    Value Snap(bool after) const {
        Value v;
        v.kind = Value::Kind::Snapshot;
        v.snap.after = after;
        v.snap.keys.assign(m_keys->begin(), m_keys->begin() + long(m_depth));
        return v;
    }

    static bool Number(const json& v) { return v.is_number(); }

    // -1, 0, 1; nullopt when the two cannot be ordered.
    static std::optional<int> Order(const json& a, const json& b) {
        if (Number(a) && Number(b)) {
            if (a.is_number_integer() && b.is_number_integer()) {
                int64_t x = a.get<int64_t>(), y = b.get<int64_t>();
                return x < y ? -1 : x > y ? 1 : 0;
            }
            double x = a.get<double>(), y = b.get<double>();
            return x < y ? -1 : x > y ? 1 : 0;
        }
        if (a.is_string() && b.is_string()) {
            int c = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
            return c < 0 ? -1 : c > 0 ? 1 : 0;
        }
        // Mixed types, booleans and null have no order. Equal can dereference the result because
        // it passes two numbers.
        return std::nullopt;
    }

    static Value Equal(const Value& a, const Value& b) {
        // A snapshot must go through val() first: `data == null` is an error, not false.
        if (a.kind == Value::Kind::Error || b.kind == Value::Kind::Error || a.kind == Value::Kind::Snapshot ||
            b.kind == Value::Kind::Snapshot)
            return Value::Error();
        // The value of a node with children equals nothing, itself neither.
        if (a.kind == Value::Kind::Object || b.kind == Value::Kind::Object)
            return Value::Of(false);
        // Numbers are compared before the types are, so 1 equals 1.0 although JSON stores them
        // differently.
        if (Number(a.j) && Number(b.j))
            return Value::Of(*Order(a.j, b.j) == 0);
        return Value::Of(a.j.type() == b.j.type() && a.j == b.j);
    }

    Value Eval(int index) {
        if (index < 0)
            return Value::Error();
        const Expr& e = m_rule->nodes[size_t(index)];
        switch (e.op) {
        case Op::Literal:
            return Value::Of(e.literal);
        case Op::Auth:
            return Value::Of(m_auth);
        case Op::Root: {
            Value v;
            v.kind = Value::Kind::Snapshot;
            return v;
        }
        case Op::Data:
            return Snap(false);
        case Op::NewData:
            // A read has no puts, so there is no tree afterwards to ask about.
            return m_puts ? Snap(true) : Value::Error();
        case Op::Capture:
            for (const auto& [name, key] : *m_captures)
                if (name == e.name)
                    return Value::Of(key);
            return Value::Error();
        case Op::Member: {
            Value target = Eval(e.a);
            // Without a uid `auth` is null, and `auth.uid` is an error. A name missing from an
            // object gives null instead, so `auth.token.operator == true` is simply false for a
            // caller who is no operator.
            if (target.kind != Value::Kind::Json || !target.j.is_object())
                return Value::Error();
            auto it = target.j.find(e.name);
            return Value::Of(it == target.j.end() ? json() : *it);
        }
        case Op::Not: {
            Value v = Eval(e.a);
            // An error stays an error under `!`, so a test that failed cannot turn into a grant.
            return v.IsBool() ? Value::Of(!v.j.get<bool>()) : Value::Error();
        }
        case Op::And:
        case Op::Or: {
            Value left = Eval(e.a);
            if (!left.IsBool())
                return Value::Error();
            // True settles an Or and false settles an And, and the right side is then not
            // evaluated. This lets `auth != null && auth.uid == $id` give false instead of an
            // error without a caller. An error on the left is not rescued: `auth.uid == 'x' ||
            // true` denies that caller.
            if (left.j.get<bool>() == (e.op == Op::Or))
                return left;
            Value right = Eval(e.b);
            return right.IsBool() ? right : Value::Error();
        }
        case Op::Equal:
        case Op::NotEqual: {
            Value v = Equal(Eval(e.a), Eval(e.b));
            // Only a boolean is flipped; errors pass through. As an object equals nothing,
            // `data.val() != null` holds for a node with children.
            if (v.IsBool() && e.op == Op::NotEqual)
                v.j = !v.j.get<bool>();
            return v;
        }
        case Op::Less:
        case Op::LessEqual:
        case Op::Greater:
        case Op::GreaterEqual: {
            Value a = Eval(e.a), b = Eval(e.b);
            if (a.kind != Value::Kind::Json || b.kind != Value::Kind::Json)
                return Value::Error();
            std::optional<int> c = Order(a.j, b.j);
            if (!c)
                return Value::Error();
            bool r = e.op == Op::Less        ? *c < 0
                     : e.op == Op::LessEqual ? *c <= 0
                     : e.op == Op::Greater   ? *c > 0
                                             : *c >= 0;
            return Value::Of(r);
        }
        case Op::Add:
            return Sum(Eval(e.a), Eval(e.b));
        default:
            return Method(e);
        }
    }

    // Numbers add (whole numbers stay whole; an overflow is an error), texts
    // join; anything else is an error.
    static Value Sum(const Value& a, const Value& b) {
        if (a.kind != Value::Kind::Json || b.kind != Value::Kind::Json)
            return Value::Error();
        if (a.j.is_string() && b.j.is_string())
            return Value::Of(a.j.get_ref<const std::string&>() + b.j.get_ref<const std::string&>());
        if (!Number(a.j) || !Number(b.j))
            return Value::Error();
        if (a.j.is_number_integer() && b.j.is_number_integer()) {
            int64_t sum = 0;
            if (__builtin_add_overflow(a.j.get<int64_t>(), b.j.get<int64_t>(), &sum))
                return Value::Error();
            return Value::Of(sum);
        }
        return Value::Of(a.j.get<double>() + b.j.get<double>());
    }

    Value Method(const Expr& e) {
        Value target = Eval(e.a);
        if (target.kind != Value::Kind::Snapshot)
            return Value::Error();
        Snapshot& s = target.snap;
        switch (e.op) {
        case Op::Child: {
            Value arg = Eval(e.b);
            if (arg.kind != Value::Kind::Json || !arg.j.is_string())
                return Value::Error();
            CloudPath relative = CloudPath::Literal(arg.j.get_ref<const std::string&>());
            // The limit applies to the whole resulting path, not just to the part added. The
            // argument may span levels: 'info/map' adds two keys.
            if (!relative.Valid() || s.keys.size() + relative.Keys().size() > CloudPath::kMaxDepth)
                return Value::Error();
            s.keys.insert(s.keys.end(), relative.Keys().begin(), relative.Keys().end());
            return target;
        }
        case Op::Parent:
            if (s.keys.empty())
                return Value::Error();
            s.keys.pop_back();
            return target;
        default:
            break;
        }
        // child() and parent() have only edited the keys; the tree is looked at from here on, once
        // a method asks about the place.
        Found f = Look(s);
        switch (e.op) {
        case Op::Exists:
            return Value::Of(f.kind != Found::Kind::Absent);
        case Op::HasChildren:
            return Value::Of(f.kind == Found::Kind::Object);
        case Op::Val:
            if (f.kind == Found::Kind::Object) {
                Value v;
                v.kind = Value::Kind::Object;
                return v;
            }
            // Nothing there reads as null, so `data.val() == null` tests for absence.
            return Value::Of(f.leaf ? *f.leaf : json());
        case Op::IsNumber:
            return Value::Of(f.leaf && f.leaf->is_number());
        case Op::IsString:
            return Value::Of(f.leaf && f.leaf->is_string());
        case Op::IsBoolean:
            return Value::Of(f.leaf && f.leaf->is_boolean());
        default:
            return Value::Error();
        }
    }

    const json& m_auth;
    const json& m_root;
    const CloudRuleSet::Puts* m_puts;
    const Rule* m_rule = nullptr;
    const Keys* m_keys = nullptr;
    size_t m_depth = 0;
    const std::vector<std::pair<std::string, std::string>>* m_captures = nullptr;
};

// Builds what `auth` means in the rules. An empty uid gives null, even if isOperator is set. For
// others the operator entry is left out rather than set to false.
json AuthOf(const CloudRuleContext& who) {
    if (who.uid.empty())
        return json();
    json token = json::object();
    if (who.isOperator)
        token["operator"] = true;
    return json{{"uid", who.uid}, {"token", std::move(token)}};
}

// Walks the rules from the root down `keys`: whether a read (or write) rule on
// the way allows the call.
bool Granted(const Node& top, Evaluator& eval, const Keys& keys, bool write) {
    // A rule that allows at an upper level covers everything below it, and a deeper rule cannot
    // take that back. For `users/u1` the root's rule is tried first, then the one at `users`, then
    // the one at `users/u1` or its wildcard; if none allows, or the rules have no such branch, the
    // call is denied.
    const Node* node = &top;
    std::vector<std::pair<std::string, std::string>> captures;
    for (size_t depth = 0;; ++depth) {
        const std::optional<Rule>& rule = write ? node->write : node->read;
        if (rule && eval.Allows(*rule, keys, depth, captures))
            return true;
        if (depth == keys.size())
            return false;
        const std::string& key = keys[depth];
        if (auto it = node->named.find(key); it != node->named.end()) {
            node = &it->second;
        } else if (node->any) {
            // Recorded before stepping down, so the rule standing at the wildcard can already use
            // the key it matched.
            captures.emplace_back(node->wildcard, key);
            node = node->any.get();
        } else {
            return false;
        }
    }
}

} // namespace

// Without a successful Parse there is no tree, and CanRead denies every path.
CloudRuleSet::CloudRuleSet() : m_error("no rules") {}

CloudRuleSet CloudRuleSet::Parse(std::string_view text) {
    CloudRuleSet set;
    // The last two flags turn a syntax error into a discarded value instead of an exception and
    // permit comments in the rules.
    json doc = json::parse(text.begin(), text.end(), nullptr, false, true);
    if (doc.is_discarded() || !doc.is_object() || doc.size() != 1 || !doc.contains("rules")) {
        set.m_error = "expected {\"rules\": {...}}";
        return set;
    }
    auto impl = std::make_shared<Impl>();
    std::set<std::string> bound;
    std::string error;
    if (!ParseNode(doc["rules"], bound, "rules", impl->root, error)) {
        set.m_error = error;
        return set;
    }
    // Set only after the whole document has parsed, so a set with an error has no tree to grant
    // from.
    set.m_impl = std::move(impl);
    set.m_error.clear();
    return set;
}

bool CloudRuleSet::CanRead(const CloudRuleContext& who, const json& root, const CloudPath& path) const {
    if (!m_impl || !path.Valid())
        return false;
    json auth = AuthOf(who);
    Evaluator eval(auth, root, nullptr);
    return Granted(m_impl->root, eval, path.Keys(), false);
}

// Returns an empty text when no index is needed or the wanted one is declared, else the message
// for the caller. Unlike a grant, an index is not inherited: only the node reached by the full
// path counts, and `node` becomes null where the rules have no such branch.
std::string CloudRuleSet::IndexError(const CloudQuery& query) const {
    if (query.orderBy == CloudOrderBy::Key)
        return {};
    const std::string wanted = query.orderBy == CloudOrderBy::Value ? ".value" : query.child.String();
    // The location's rules, matched as a call's are: a named child first, else the wildcard.
    const Node* node = m_impl ? &m_impl->root : nullptr;
    for (const std::string& key : query.path.Keys()) {
        if (!node)
            break;
        auto it = node->named.find(key);
        node = it != node->named.end() ? &it->second : node->any.get();
    }
    if (node && std::find(node->indexOn.begin(), node->indexOn.end(), wanted) != node->indexOn.end())
        return {};
    return "Index not defined, add \".indexOn\": \"" + wanted + "\", for path \"/" + query.path.String() +
           "\", to the rules";
}

bool CloudRuleSet::CanWrite(const CloudRuleContext& who, const json& root, const Puts& puts, std::string* why) const {
    json auth = AuthOf(who);
    Evaluator eval(auth, root, &puts);
    // Each put needs a grant of its own, and one refusal refuses them all. The evaluator knows the
    // whole set, so a rule for one path can see the effect of the others through newData. `why`
    // may be null; otherwise it receives the first refused path and is left alone on success.
    for (const auto& [path, value] : puts) {
        if (!m_impl || !path.Valid() || !Granted(m_impl->root, eval, path.Keys(), true)) {
            if (why)
                *why = path.IsRoot() ? std::string("/") : path.String();
            return false;
        }
    }
    return true;
}

} // namespace lw
