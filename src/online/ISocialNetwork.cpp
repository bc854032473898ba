#include "online/ISocialNetwork.h"

#include "platform/EventLog.h"
#include "platform/MainThread.h"

namespace lw {
namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
std::unique_ptr<ISocialNetwork>& Installed() {
    static std::unique_ptr<ISocialNetwork> network;
    return network;
}

void ISocialNetworkRecord(const char* call, nlohmann::json extra = nlohmann::json::object()) {
    extra["service"] = "Social";
    extra["call"] = call;
    EventLog::Record("service_call", std::move(extra));
}

} // namespace

void StandInSocialNetwork::Init(std::function<void()> onInitComplete) {
    ISocialNetworkRecord("Init");
    MainThread::Post([done = std::move(onInitComplete)] {
        if (done)
            done();
    });
}

void StandInSocialNetwork::ActivateApp() {
    ISocialNetworkRecord("ActivateApp");
}

void StandInSocialNetwork::GraphPicture(std::string path, std::function<void(std::optional<std::string>)> done) {
    ISocialNetworkRecord("GraphPicture", {{"path", path}});
    MainThread::Post([done = std::move(done)] {
        if (done)
            done(std::nullopt);
    });
}

ISocialNetwork& SocialNetwork() {
    std::unique_ptr<ISocialNetwork>& n = Installed();
    if (!n)
        n = std::make_unique<StandInSocialNetwork>();
    return *n;
}

void SetSocialNetwork(std::unique_ptr<ISocialNetwork> network) {
    Installed() = std::move(network);
}

} // namespace lw
