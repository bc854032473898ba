#pragma once
// The operators' maintenance command `lanewarden moderate clear-banned`
// (developer builds only; no control of the shipped game reaches it).
//
// It signs in to the cloud named by LANEWARDEN_CLOUD_URL with the operator's
// device key from LANEWARDEN_OPERATOR_KEY (never printed), reads the ban
// list and, for each banned id in the list's order, removes the profile,
// the normal tournament entry and the legend one. Each removal prints one
// line with its real outcome ("removed" or "failed: why"); every call is
// bounded by the cloud client's time-out. Returns 0 only when every step
// succeeded, 1 on any failure (a refused or timed-out removal, a failed
// sign-in or ban-list read), 2 for a bad command line. The rules refuse
// every removal to a player who is not an operator.
// Runs its own frame loop drain; call from main only.

#include <iosfwd>
#include <string>
#include <vector>

namespace lw {

int RunModerate(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

} // namespace lw
