#pragma once
// All hosted services at once: remote configuration, app-open ads, the ads
// facade, the version record, sign-in, analytics and attribution (see their
// headers).

namespace lw {

// Puts a fresh stand-in in place of every hosted service (tests, and a run
// that starts over).
void ResetHostedServices();

} // namespace lw
