/*
 * Passes sign-in requests on to ServiceManager and hands out only the user's id and name, not the
 * token.
 */
#include "online/ServiceSignIn.h"

#include "online/ServiceManager.h"

namespace lw {

bool ServiceSignIn::IsSignedIn() const {
    return ServiceManager::IsSignInService();
}

std::optional<SignInUser> ServiceSignIn::User() const {
    // GetUser alone ignores the network; with this check a signed-in player who is offline has no
    // user here.
    if (!ServiceManager::IsSignInService())
        return std::nullopt;
    std::optional<GameServicesUser> user = ServiceManager::GetUser();
    if (!user)
        return std::nullopt;
    return SignInUser{user->id, user->userName};
}

void ServiceSignIn::SignIn(std::function<void(bool signedIn)> done) {
    ServiceManager::SignInService(std::move(done));
}

} // namespace lw
