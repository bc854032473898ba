/*
 * Runs sign-in attempts against an installed platform and answers who is signed in. SignIn starts
 * the platform's authentication and a coroutine side by side; the two meet in a shared Attempt,
 * which the platform's answer fills and IESignIn waits on. The platform and the listener live in
 * static slots outside the component, so replacing a manager does not lose them.
 */
#include "online/ServiceManager.h"

#include "data/GameSettings.h"
#include "online/Reachability.h"
#include "online/TestUser.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"
#include "platform/Time.h"

namespace lw {
namespace {

std::unique_ptr<IGameServices>& PlatformSlot() {
    static std::unique_ptr<IGameServices> platform;
    return platform;
}

std::function<void(const GameServicesUser&)>& SignedInListener() {
    static std::function<void(const GameServicesUser&)> listener;
    return listener;
}

} // namespace

ServiceManager* ServiceManager::Instance() {
    return SceneInstance<ServiceManager>::Get();
}

void ServiceManager::CreateInstance() {
    SceneInstance<ServiceManager>::Create(kObjectName);
}

void ServiceManager::SetPlatform(std::unique_ptr<IGameServices> platform) {
    PlatformSlot() = std::move(platform);
}

IGameServices* ServiceManager::Platform() {
    return PlatformSlot().get();
}

void ServiceManager::SetOnSignedIn(std::function<void(const GameServicesUser&)> listener) {
    SignedInListener() = std::move(listener);
}

void ServiceManager::Awake() {
    SceneInstance<ServiceManager>::Claim(this);
}

void ServiceManager::OnDestroy() {
    SceneInstance<ServiceManager>::Clear(this);
}

void ServiceManager::SignInService(std::function<void(bool)> onResult, CancelToken token) {
    ServiceManager* manager = Instance();
    if (!manager) {
        if (onResult && !token.Cancelled())
            onResult(false);
        return;
    }
    manager->SignIn(std::move(onResult), std::move(token));
}

void ServiceManager::SignIn(std::function<void(bool)> onResult, CancelToken token) {
    // Captures by reference, so it may be used only before onResult and token are moved into the
    // coroutine below.
    auto fail = [&] {
        if (onResult && !token.Cancelled())
            onResult(false);
    };
    if (!Reachability::IsReachable())
        return fail();
    IGameServices* platform = Platform();
    if (!platform) {
        LW_LOG_INFO("Not Setup");
        return fail();
    }
    auto attempt = std::make_shared<Attempt>();
    // Holds the attempt but not the manager, so an answer after the time-out, or after the manager
    // is gone, can still reach the listener.
    platform->Authenticate([attempt](bool signedIn) {
        if (attempt->answered)
            return;
        attempt->answered = true;
        attempt->signedIn = signedIn;
        if (!signedIn)
            return;
        // Reads the slot again instead of using the earlier pointer, because the platform may have
        // been replaced while the answer was under way.
        if (IGameServices* p = Platform())
            if (std::optional<GameServicesUser> user = p->LocalUser())
                if (const auto& listener = SignedInListener())
                    listener(*user);
    });
    // If the platform answered during Authenticate, the attempt is already filled and the wait's
    // condition holds from the start.
    StartCoroutine(IESignIn(attempt, !platform->BoundsItsOwnWait(), std::move(onResult), std::move(token)));
}

Routine ServiceManager::IESignIn(std::shared_ptr<Attempt> attempt, bool bounded, std::function<void(bool)> onResult,
                                 CancelToken token) {
    // Used only when bounded is true: a start at 100 s gives up at 115 s.
    double until = Time::realtime() + kSignInTimeoutSeconds;
    co_await WaitUntil(
        [&] { return attempt->answered || token.Cancelled() || (bounded && Time::realtime() >= until); });
    if (attempt->answered)
        co_await WaitEndOfFrame{};
    else if (!token.Cancelled())
        LW_LOG_WARN("the game services gave no answer in time; the sign-in counts as failed");
    // After a time-out answered is still false, so the result is false. The token is checked again
    // because it may have been cancelled during the wait.
    if (onResult && !token.Cancelled())
        onResult(attempt->answered && attempt->signedIn);
}

std::optional<GameServicesUser> ServiceManager::GetUser() {
    // The test user comes first, so no platform is needed while the test service is on.
    if (GameSettings::TestService())
        return TestUser::instance();
    IGameServices* platform = Platform();
    return platform ? platform->LocalUser() : std::nullopt;
}

bool ServiceManager::isSignin() {
    return GetUser().has_value();
}

bool ServiceManager::IsSignIn() const {
    return isSignin() && Reachability::IsReachable();
}

bool ServiceManager::IsSignInService() {
    ServiceManager* manager = Instance();
    return manager && manager->IsSignIn();
}

} // namespace lw
