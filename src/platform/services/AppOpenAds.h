#pragma once
// App-open ads of the ad-mediation service: a full-screen ad that may be
// shown while the start screen waits.
//
// Contract
// - Show ends in exactly one call of `done`, on the frame loop (possibly at
//   once), however the ad ends: closed, failed to show, not shown (none was
//   loaded), or cut off by the caller's time-out.
// - AppOpenAds() is usable before any set-up: until the online layer
//   installs the mediation client, a stand-in has no ad loaded (tests can
//   say otherwise with SetReady), answers at once, and records each show in
//   the event log ("service_call").
// - Frame loop only.

#include <functional>
#include <memory>

namespace lw {

enum class AdEnd { Closed = 0, Failed = 1, NotShown = 2, TimedOut = 3 };

class IAppOpenAds {
public:
    virtual ~IAppOpenAds() = default;
    virtual bool IsReady() const = 0;
    virtual void Show(std::function<void(AdEnd)> done) = 0;
};

class StandInAppOpenAds final : public IAppOpenAds {
public:
    bool IsReady() const override { return m_ready; }
    void Show(std::function<void(AdEnd)> done) override;
    void SetReady(bool ready) { m_ready = ready; }
    int shows() const { return m_shows; }

private:
    bool m_ready = false;
    int m_shows = 0;
};

IAppOpenAds& AppOpenAds();
// Installs the client (null: a fresh stand-in).
void SetAppOpenAds(std::unique_ptr<IAppOpenAds> ads);

} // namespace lw
