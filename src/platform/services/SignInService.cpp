/*
 * Holds the installed sign-in service and a local one whose answers are set by its owner. A test
 * user takes precedence over a user signed in through SignIn, in both IsSignedIn and User.
 * SignInService() creates the local one when the slot is empty.
 */
#include "platform/services/SignInService.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<ISignInService>& SignInServiceInstalled() {
    static std::unique_ptr<ISignInService> s;
    return s;
}

} // namespace

bool StandInSignIn::IsSignedIn() const {
    return m_testUser.has_value() || m_signedIn.has_value();
}

std::optional<SignInUser> StandInSignIn::User() const {
    return m_testUser ? m_testUser : m_signedIn;
}

void StandInSignIn::SignIn(std::function<void(bool signedIn)> done) {
    ++m_attempts;
    bool ok = m_testUser.has_value() || m_succeeds;
    // A test user leaves m_signedIn alone, so removing that user brings back the state from before
    // it.
    if (m_succeeds && !m_testUser)
        m_signedIn = m_answerUser;
    EventLog::Record("service_call", {{"service", "SignIn"}, {"call", "SignIn"}, {"signedIn", ok}});
    if (done)
        done(ok);
}

void StandInSignIn::SetAnswer(bool succeeds, SignInUser user) {
    m_succeeds = succeeds;
    m_answerUser = std::move(user);
}

ISignInService& SignInService() {
    std::unique_ptr<ISignInService>& s = SignInServiceInstalled();
    if (!s)
        s = std::make_unique<StandInSignIn>();
    return *s;
}

void SetSignInService(std::unique_ptr<ISignInService> service) {
    SignInServiceInstalled() = std::move(service);
}

} // namespace lw
