#pragma once
// The game-services platform through which the player signs in: who the
// player is (an identifier and a display name) and, where a server vouches
// for it, the token that the cloud database checks.
//
// Contract
// - LocalUser is the authenticated user, or none before a sign-in has
//   succeeded.
// - Authenticate asks the platform to sign the player in. `done` runs on
//   the frame loop, never inside the call, at most once, with whether the
//   player is signed in afterwards. A platform may never answer (its own
//   screens left open, a lost connection): callers bound the wait, unless
//   the platform says it bounds it itself (BoundsItsOwnWait: it always
//   answers, by the wall clock, within its own time-out).
// - Frame loop only.

#include <functional>
#include <optional>
#include <string>

namespace lw {

struct GameServicesUser {
    std::string id;
    std::string userName;
    // Proof of the identity for the cloud database; empty when the
    // platform gives none (the local stand-in, the developer test user).
    std::string token;
};

class IGameServices {
public:
    virtual ~IGameServices() = default;
    virtual std::optional<GameServicesUser> LocalUser() const = 0;
    virtual void Authenticate(std::function<void(bool signedIn)> done) = 0;
    virtual bool BoundsItsOwnWait() const { return false; }
};

} // namespace lw
