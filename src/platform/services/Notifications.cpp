#include "platform/services/Notifications.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

std::unique_ptr<INotifications>& Installed() {
    static std::unique_ptr<INotifications> n;
    return n;
}

} // namespace

void StandInNotifications::RequestPermission() {
    ++m_requests;
    if (m_grantOnRequest)
        m_granted = true;
    EventLog::Record("service_call", {{"service", "Notifications"},
                                      {"call", "RequestPermission"},
                                      {"permission", kPermission},
                                      {"granted", m_granted}});
}

INotifications& Notifications() {
    std::unique_ptr<INotifications>& n = Installed();
    if (!n)
        n = std::make_unique<StandInNotifications>();
    return *n;
}

void SetNotifications(std::unique_ptr<INotifications> notifications) {
    Installed() = std::move(notifications);
}

} // namespace lw
