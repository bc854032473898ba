#include "platform/services/AppOpenAds.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<IAppOpenAds>& AppOpenAdsInstalled() {
    static std::unique_ptr<IAppOpenAds> a;
    return a;
}

} // namespace

void StandInAppOpenAds::Show(std::function<void(AdEnd)> done) {
    // A show does not use up readiness: after SetReady(true) each Show counts and ends Closed. The
    // callback runs last, when count and log are up to date.
    AdEnd end = m_ready ? AdEnd::Closed : AdEnd::NotShown;
    if (m_ready)
        ++m_shows;
    EventLog::Record("service_call", {{"service", "AppOpenAds"}, {"call", "Show"}, {"shown", m_ready}});
    if (done)
        done(end);
}

IAppOpenAds& AppOpenAds() {
    std::unique_ptr<IAppOpenAds>& a = AppOpenAdsInstalled();
    if (!a)
        a = std::make_unique<StandInAppOpenAds>();
    return *a;
}

void SetAppOpenAds(std::unique_ptr<IAppOpenAds> ads) {
    AppOpenAdsInstalled() = std::move(ads);
}

} // namespace lw
