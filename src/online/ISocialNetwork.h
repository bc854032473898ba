#pragma once
// The social network's client as the game uses it: initialisation, the
// report of the app's activation, and graph requests for pictures.
//
// Contract
// - Init's `onInitComplete` runs on the frame loop, never inside the call,
//   once, whether or not the client came up (ask IsInitialized).
// - GraphPicture gets the picture at a graph path (already encoded) and
//   calls `done` on the frame loop, never inside the call, once, with the
//   image bytes or none.
// Frame loop only.

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace lw {

class ISocialNetwork {
public:
    virtual ~ISocialNetwork() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> onInitComplete) = 0;
    virtual void ActivateApp() = 0;
    virtual void GraphPicture(std::string path, std::function<void(std::optional<std::string> bytes)> done) = 0;
};

// No social network on this device: it never comes up and has no pictures.
// Every call is recorded in the event log ("service_call").
class StandInSocialNetwork final : public ISocialNetwork {
public:
    bool IsInitialized() const override { return false; }
    void Init(std::function<void()> onInitComplete) override;
    void ActivateApp() override;
    void GraphPicture(std::string path, std::function<void(std::optional<std::string> bytes)> done) override;
};

ISocialNetwork& SocialNetwork();
// Installs the client (null: a fresh stand-in).
void SetSocialNetwork(std::unique_ptr<ISocialNetwork> network);

} // namespace lw
