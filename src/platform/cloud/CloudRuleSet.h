#pragma once
// Access rules of the cloud database written in the hosted service's rules
// language, evaluated here as the hosted service evaluates them. The local
// store and the loopback server judge every call by the deployed file
// (CloudRules.h), so that the two can never disagree.
//
// Contract
// - Parse reads {"rules": {...}} (comments allowed): nested objects keyed by
//   child names, with at most one "$name" wildcard per level (a named child
//   is matched first; the wildcard takes every other key and binds it to
//   $name), and ".read" and ".write" as true, false or an expression.
//   ".indexOn" names what queries of that location may order by: a child
//   path ("wave", "info/map"), ".value", or a list of them; it means nothing
//   for access. Anything else (".validate", an unknown variable, method or
//   operator, a "$name" not bound above, a bad key, a bad index) makes the
//   set invalid, and an invalid set allows nothing and declares no index.
//   Only what the deployed file needs is supported.
// - Expressions: literals (true, false, null, numbers, 'text', "text");
//   auth (null for nobody signed in, else {uid, token}, token.operator true
//   for operators); root (the tree before the call); data (the rule's node
//   before the call); newData (the rule's node after it; writes only); the
//   bound $names. Members of auth (auth.uid, auth.token.operator; a missing
//   one is null); snapshot methods child(path), parent(), exists(), val(),
//   isNumber(), isString(), isBoolean(), hasChildren(); ! && || === !== ==
//   != < <= > >= + (numbers add, texts join) and parentheses. An error (a member of null, a parent of the root, a
//   comparison of unlike kinds, a non-boolean under ! && ||) makes the rule
//   false, as on the hosted service.
// - A call is judged top down: it is allowed when the rule of its path or of
//   any node above it allows it. Rules below the path are never consulted
//   (a delete of a parent is judged by the parent's rules only), and a grant
//   cannot be taken back further down. Judging is the same whatever the
//   call changes: a write of the value already stored is judged like any.
// - Queries need an index, as on the hosted service: one ordered by a child
//   or by value is refused unless the rules node matching its location
//   (named children first, then the wildcard, as for access) lists that
//   child or ".value" in its ".indexOn"; one ordered by key needs none.
//   Indexes are per location: one on "a" serves queries of "a" only.
// - A write's cost grows with the depth of its paths and the rules on the
//   way, never with the size of the nodes around them: nothing is copied.

#include "platform/cloud/CloudPath.h"
#include "platform/cloud/CloudQuery.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace lw {

struct CloudRuleContext {
    // Empty: nobody signed in.
    std::string uid;
    bool isOperator = false;
};

class CloudRuleSet {
public:
    // The puts of one call (path, stored value; null removes). No put's path
    // may lie at or below another's.
    using Puts = std::vector<std::pair<CloudPath, nlohmann::json>>;

    // An invalid set (allows nothing).
    CloudRuleSet();
    static CloudRuleSet Parse(std::string_view text);

    bool Valid() const { return m_impl != nullptr; }
    // Why the set is invalid ("rules/Profile/$id/.write: ..."); empty when valid.
    const std::string& Error() const { return m_error; }

    // Whether `who` may read `path` in the tree `root` (stored form).
    bool CanRead(const CloudRuleContext& who, const nlohmann::json& root, const CloudPath& path) const;
    // Why the rules refuse `query` (checked valid) for want of an index, in
    // the hosted service's words ("Index not defined, add \".indexOn\":
    // \"wave\", for path \"/Profile\", to the rules"); empty when it may run.
    std::string IndexError(const CloudQuery& query) const;
    // Whether `who` may apply `puts` together to the tree `root` (stored
    // form). `why` gets the first refused path.
    bool CanWrite(const CloudRuleContext& who, const nlohmann::json& root, const Puts& puts,
                  std::string* why = nullptr) const;

    struct Impl;

private:
    std::shared_ptr<const Impl> m_impl;
    std::string m_error;
};

} // namespace lw
