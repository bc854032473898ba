#pragma once
// The ad network of a windowed run: loads follow the load script (all
// succeed unless scripted), and every show opens the full-screen stand-in ad
// (StandInAdView) for `seconds` of real time. Closing it after the countdown
// pays a rewarded video's reward; closing it earlier pays nothing. A view
// still open when the network goes is closed without a notice.

#include "platform/ads/LocalAdNetwork.h"

namespace lw {

class StandInAdView;

class StandInAdNetwork final : public LocalAdNetwork {
public:
    static constexpr float kDefaultSeconds = 5;

    explicit StandInAdNetwork(float seconds = kDefaultSeconds) : m_seconds(seconds) {}
    ~StandInAdNetwork() override;

protected:
    void Present(AdKind kind, uint64_t showId) override;

private:
    float m_seconds;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    std::shared_ptr<StandInAdView*> m_view = std::make_shared<StandInAdView*>(nullptr);
};

} // namespace lw
