#pragma once
// The access rules of the local store and of the loopback server
// (tools/cloud-server): the rules file deployed to the hosted service,
// tools/cloud-server/database.rules.json, built into the program and judged
// by CloudRuleSet.h exactly as the hosted service judges it. There is no
// second copy of the rules to drift apart; what the file says is what every
// backend does.
//
// What the file grants is all there is: a path it does not list is read and
// written by operators only (its top-level rules), by nobody else. A query
// ordered by a child or by value runs only where the file declares an
// ".indexOn" for it (CloudRuleSet::IndexError), as on the hosted service.
//
// Who is who: `CloudRuleContext::uid` is the signed-in id (empty for nobody),
// `isOperator` puts `operator: true` on its token, as the hosted service's
// operators carry it as a custom claim.

#include "platform/cloud/CloudRuleSet.h"

#include <string>
#include <string_view>

namespace lw {

class CloudRules {
public:
    // The deployed rules. Should the built-in file not parse (a broken build),
    // the set is invalid, allows nothing, and the fault is logged once.
    static const CloudRuleSet& Deployed();
    // The text of the deployed file as built in.
    static std::string_view DeployedText();

    static bool CanRead(const CloudRuleContext& who, const nlohmann::json& root, const CloudPath& path) {
        return Deployed().CanRead(who, root, path);
    }
    // Whether the puts of one call (see CloudRuleSet::Puts) are allowed
    // together; `why` gets the first refused path.
    static bool CanWrite(const CloudRuleContext& who, const nlohmann::json& root, const CloudRuleSet::Puts& puts,
                         std::string* why = nullptr) {
        return Deployed().CanWrite(who, root, puts, why);
    }
};

} // namespace lw
