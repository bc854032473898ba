#include "platform/services/Notifications.h"

#include "platform/EventLog.h"

namespace lw {
namespace {

// The static inside the function is built on first use, so the slot works even when called during
// start-up of other source files.
std::unique_ptr<INotifications>& NotificationsInstalled() {
    static std::unique_ptr<INotifications> n;
    return n;
}

} // namespace

void StandInNotifications::RequestPermission() {
    ++m_requests;
    // A request can only turn the permission on; without this setting an earlier grant stays as it
    // was.
    if (m_grantOnRequest)
        m_granted = true;
    EventLog::Record("service_call", {{"service", "Notifications"},
                                      {"call", "RequestPermission"},
                                      {"permission", kPermission},
                                      {"granted", m_granted}});
}

void StandInNotifications::RegisterChannel(const NotificationChannel& channel) {
    EventLog::Record("service_call", {{"service", "Notifications"}, {"call", "RegisterChannel"}, {"id", channel.id}});
    // Registering an id again replaces the channel and leaves its scheduled notifications alone.
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    m_channels.push_back(channel);
}

void StandInNotifications::DeleteChannel(std::string_view channelId) {
    EventLog::Record("service_call",
                     {{"service", "Notifications"}, {"call", "DeleteChannel"}, {"id", std::string(channelId)}});
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channelId; });
    std::erase_if(m_scheduled, [&](const LocalNotification& n) { return n.channelId == channelId; });
}

// Ids start at 1, and a refusal returns 0 without using one up: accepted, refused, accepted gives
// 1, 0, 2.
int StandInNotifications::SendNotification(const LocalNotification& notification) {
    bool known = false;
    for (const NotificationChannel& c : m_channels)
        known = known || c.id == notification.channelId;
    EventLog::Record("service_call", {{"service", "Notifications"},
                                      {"call", "SendNotification"},
                                      {"channel", notification.channelId},
                                      {"fireUtcMillis", notification.fireUtcMillis},
                                      {"accepted", known}});
    if (!known)
        return 0;
    m_scheduled.push_back(notification);
    return m_nextId++;
}

void StandInNotifications::CancelAllDisplayedNotifications() {
    EventLog::Record("service_call", {{"service", "Notifications"}, {"call", "CancelAllDisplayedNotifications"}});
    // The id counter is not reset, so later notifications do not repeat a cancelled one's id.
    m_scheduled.clear();
}

INotifications& Notifications() {
    std::unique_ptr<INotifications>& n = NotificationsInstalled();
    if (!n)
        n = std::make_unique<StandInNotifications>();
    return *n;
}

void SetNotifications(std::unique_ptr<INotifications> notifications) {
    // This destroys the previous client, so references obtained earlier from Notifications() must
    // not be used afterwards. After null, the slot stays empty until the next Notifications() call
    // fills it.
    NotificationsInstalled() = std::move(notifications);
}

} // namespace lw
