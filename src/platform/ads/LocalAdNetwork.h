#pragma once
// The ad network of this build: no ad service is reachable, so ads are
// local. Loads follow a load script per kind (each entry decides one load;
// once a list is used up every load succeeds). Shows are left to the
// subclass: a script (headless) or the full-screen stand-in ad (window).
// Every notice is posted to the frame loop; a sequence of notices takes one
// frame per notice, in order. Every displayed show pays kRevenue[kind] US
// dollars from the network "Local".
//
// See AdNetwork.h for the contract.

#include "platform/ads/AdNetwork.h"

#include <array>
#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace lw {

enum class AdLoadOutcome { ready = 0, fail = 1 };

class LocalAdNetwork : public IAdNetwork {
public:
    static constexpr std::array<double, 3> kRevenue = {0.012, 0.006, 0.004};
    static constexpr const char* kNetworkName = "Local";

    LocalAdNetwork();
    ~LocalAdNetwork() override;

    void Initialize(const AdUnitIds& ids, std::function<void()> initialised) override;
    bool IsInitialized() const override { return m_initialized; }
    void SetListener(AdNetworkListener listener) override;
    bool IsReady(AdKind kind) const override;
    void Load(AdKind kind) override;
    void Show(AdKind kind, uint64_t showId) override;

    void SetLoadScript(AdKind kind, std::vector<AdLoadOutcome> outcomes);
    int loads(AdKind kind) const { return m_loads[size_t(kind)]; }
    int shows(AdKind kind) const { return m_shows[size_t(kind)]; }

protected:
    // Shows the ad (the unit has been emptied); reports through the Post*
    // calls below.
    virtual void Present(AdKind kind, uint64_t showId) = 0;

    // Each step runs on its own frame, in order; dropped once the network
    // is gone.
    void PostSequence(std::vector<std::function<void(const AdNetworkListener&)>> steps);
    AdInfo InfoFor(AdKind kind) const;
    std::function<void(const AdNetworkListener&)> Revenue(AdKind kind, uint64_t showId) const;
    static std::function<void(const AdNetworkListener&)> Rewarded(AdKind kind, uint64_t showId);
    static std::function<void(const AdNetworkListener&)> Hidden(AdKind kind, uint64_t showId);
    static std::function<void(const AdNetworkListener&)> DisplayFailed(AdKind kind, uint64_t showId);

private:
    struct Shared;
    std::shared_ptr<Shared> m_shared;
    AdUnitIds m_ids;
    bool m_initialized = false;
    std::array<bool, 3> m_ready{};
    std::array<bool, 3> m_loading{};
    std::array<std::deque<AdLoadOutcome>, 3> m_loadScript;
    std::array<int, 3> m_loads{};
    std::array<int, 3> m_shows{};
};

} // namespace lw
