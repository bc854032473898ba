#pragma once
// The system's local notifications: the permission
// ("android.permission.POST_NOTIFICATIONS" on phones), asked for once the
// app has started, and notifications scheduled on channels.
//
// Contract
// - RequestPermission asks the system and returns at once; the answer is
//   not reported (read IsPermissionGranted later).
// - SendNotification schedules one notification for its fire time on a
//   registered channel and returns its id (0: refused, logged: unknown
//   channel). CancelAllDisplayedNotifications removes every notification of
//   the game, shown or pending. DeleteChannel drops the channel and its
//   notifications.
// - Pump shows the pending notifications whose fire time has come, where
//   the system does not do it by itself (a desktop); each is shown once.
// - Notifications() is usable before any set-up: until the platform layer
//   installs the system's client, a stand-in answers from its setting
//   (not granted unless SetGranted says otherwise; a request grants only
//   when SetGrantOnRequest says so), keeps what is scheduled in memory,
//   and records every call in the event log ("service_call").
// - Frame loop only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class NotificationImportance { low = 0, normal = 1, high = 2 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::normal;
};

struct LocalNotification {
    std::string channelId;
    std::string title;
    std::string text;
    // The fire time, milliseconds since the Unix epoch, UTC.
    int64_t fireUtcMillis = 0;
};

class INotifications {
public:
    static constexpr const char* kPermission = "android.permission.POST_NOTIFICATIONS";

    virtual ~INotifications() = default;
    virtual bool IsPermissionGranted() const = 0;
    virtual void RequestPermission() = 0;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void DeleteChannel(std::string_view channelId) = 0;
    virtual int SendNotification(const LocalNotification& notification) = 0;
    virtual void CancelAllDisplayedNotifications() = 0;
    virtual void Pump() {}
};

class StandInNotifications final : public INotifications {
public:
    bool IsPermissionGranted() const override { return m_granted; }
    void RequestPermission() override;

    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view channelId) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelAllDisplayedNotifications() override;

    void SetGranted(bool granted) { m_granted = granted; }
    // Whether the player says yes when asked (no unless set).
    void SetGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    int requests() const { return m_requests; }
    const std::vector<NotificationChannel>& channels() const { return m_channels; }
    const std::vector<LocalNotification>& scheduled() const { return m_scheduled; }

private:
    bool m_granted = false;
    bool m_grantOnRequest = false;
    int m_requests = 0;
    int m_nextId = 1;
    std::vector<NotificationChannel> m_channels;
    std::vector<LocalNotification> m_scheduled;
};

INotifications& Notifications();
// Installs the client (null: a fresh stand-in).
void SetNotifications(std::unique_ptr<INotifications> notifications);

} // namespace lw
