#pragma once
// The shell's view of the sign-in (ISignInService, which the start screen
// uses) answered by the ServiceManager, so that the start button and the
// online screens sign in through one manager. Installed by the online layer.

#include "platform/services/SignInService.h"

namespace lw {

class ServiceSignIn final : public ISignInService {
public:
    bool IsSignedIn() const override;
    std::optional<SignInUser> User() const override;
    void SignIn(std::function<void(bool signedIn)> done) override;
};

} // namespace lw
