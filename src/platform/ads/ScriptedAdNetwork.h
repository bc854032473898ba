#pragma once
// The headless ad network: a script decides every load and show. Each kind
// has a list of load outcomes and a list of show outcomes, used in order;
// once a list is used up, loads succeed and shows run to their end.
//
// Show outcomes (the notices each reports, one frame apart):
// - completed: revenue, reward (rewarded videos only), hidden.
// - closedEarly: revenue, hidden.
// - displayFailed: display failure only.
// - displayFailedThenHidden: display failure, hidden.
// - hiddenThenRewarded: revenue, hidden, reward (a service that reports
//   the close first).
//
// The script is JSON: {"rewarded": {"load": ["ready", "fail"], "show":
// ["completed", "closedEarly"]}, "interstitial": {...}, "appOpen": {...}}.

#include "platform/ads/LocalAdNetwork.h"

#include <string_view>

namespace lw {

enum class AdShowOutcome {
    completed = 0,
    closedEarly = 1,
    displayFailed = 2,
    displayFailedThenHidden = 3,
    hiddenThenRewarded = 4,
};

class ScriptedAdNetwork final : public LocalAdNetwork {
public:
    void SetShowScript(AdKind kind, std::vector<AdShowOutcome> outcomes);
    // Replaces the scripts of the kinds it names. Why it is refused, or none
    // (nothing changes when refused).
    [[nodiscard]] std::optional<std::string> LoadScript(std::string_view json);

protected:
    void Present(AdKind kind, uint64_t showId) override;

private:
    std::array<std::deque<AdShowOutcome>, 3> m_showScript;
};

} // namespace lw
