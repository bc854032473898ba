#pragma once
// The game-services sign-in: the persistent "ServiceManager-System" object,
// made once at load (CreateInstance), through which every online screen
// signs the player in and asks whether they are.
//
// Contract
// - Instance is the live manager or null; a second manager destroys its
//   object when it wakes. The platform (IGameServices) is installed
//   separately (SetPlatform) and outlives managers.
// - SignInService(onResult): without a manager, onResult(false) at once;
//   otherwise Instance()->SignIn. SignIn fails at once while the network is
//   unreachable and, logging "Not Setup", without a platform; otherwise it
//   asks the platform to authenticate and calls onResult at the end of the
//   frame of the answer, or with false when no answer came within
//   kSignInTimeoutSeconds of the frame's real time (a late answer still
//   signs the player in for later calls); a platform that bounds its own
//   wait by the wall clock is waited for (a headless run's frames go much
//   faster than the wall clock). Each attempt ends in at most one call of
//   onResult, none once its token is cancelled.
// - A successful sign-in hands the user (with its token) to the listener
//   set with SetOnSignedIn, before onResult: the cloud database takes the
//   player's identity from there.
// - GetUser: the developer test user while GameSettings::TestService()
//   holds, else the platform's signed-in user (none when not signed in).
//   isSignin: GetUser() has a user. IsSignIn: isSignin and the network is
//   reachable. IsSignInService: false without a manager, else IsSignIn();
//   every online screen asks it before deciding to sign in.
// Frame loop only.

#include "online/CancelScope.h"
#include "online/IGameServices.h"
#include "platform/Component.h"
#include "platform/Routine.h"

#include <functional>
#include <memory>
#include <optional>

namespace lw {

class ServiceManager final : public Component {
public:
    static constexpr const char* kObjectName = "ServiceManager-System";
    static constexpr float kSignInTimeoutSeconds = 15;

    static ServiceManager* Instance();
    static void CreateInstance();

    static void SetPlatform(std::unique_ptr<IGameServices> platform);
    static IGameServices* Platform();
    static void SetOnSignedIn(std::function<void(const GameServicesUser&)> listener);

    static void SignInService(std::function<void(bool)> onResult, CancelToken token = CancelScope::Scene());
    void SignIn(std::function<void(bool)> onResult, CancelToken token = CancelScope::Scene());

    static std::optional<GameServicesUser> GetUser();
    static bool isSignin();
    bool IsSignIn() const;
    static bool IsSignInService();

    void Awake() override;
    void OnDestroy() override;

private:
    struct Attempt {
        bool answered = false;
        bool signedIn = false;
    };
    Routine IESignIn(std::shared_ptr<Attempt> attempt, bool bounded, std::function<void(bool)> onResult,
                     CancelToken token);
};

} // namespace lw
