#pragma once
// The game-services sign-in: who the player is on this device.
//
// Contract
// - SignIn ends in exactly one call of `done`, on the frame loop (possibly
//   at once), with whether the player is signed in afterwards.
// - SignInService() is usable before any set-up: until the online layer
//   installs the platform's client, a stand-in answers at once. It is not
//   signed in and its sign-in fails (there are no game services), unless a
//   test user was set, which is always signed in; tests can make its
//   sign-in succeed with SetAnswer. Every call is recorded in the event log
//   ("service_call").
// - Frame loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lw {

struct SignInUser {
    std::string id;
    std::string userName;
};

class ISignInService {
public:
    virtual ~ISignInService() = default;
    virtual bool IsSignedIn() const = 0;
    // The signed-in user; none when not signed in.
    virtual std::optional<SignInUser> User() const = 0;
    virtual void SignIn(std::function<void(bool signedIn)> done) = 0;
};

class StandInSignIn final : public ISignInService {
public:
    bool IsSignedIn() const override;
    std::optional<SignInUser> User() const override;
    void SignIn(std::function<void(bool signedIn)> done) override;

    // The developer switch's local user (none: the switch is off).
    void SetTestUser(std::optional<SignInUser> user) { m_testUser = std::move(user); }
    // What a sign-in attempt answers (false unless set); success signs in
    // as the given user.
    void SetAnswer(bool succeeds, SignInUser user = {"local-player", "Player"});
    int attempts() const { return m_attempts; }

private:
    std::optional<SignInUser> m_testUser;
    std::optional<SignInUser> m_signedIn;
    SignInUser m_answerUser;
    bool m_succeeds = false;
    int m_attempts = 0;
};

ISignInService& SignInService();
// Installs the client (null: a fresh stand-in).
void SetSignInService(std::unique_ptr<ISignInService> service);

} // namespace lw
