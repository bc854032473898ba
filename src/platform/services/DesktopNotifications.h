#pragma once
// Local notifications on a desktop: there is no permission to ask for, and
// nothing shows a notification while the game is closed, so the schedule is
// kept in a file of the data folder (channels and pending notifications as
// JSON) and Pump shows the due ones while the game runs. A due notification
// is shown through the desktop's notification service when the
// "notify-send" program is on the PATH (started directly with its
// arguments, never through a shell), otherwise only logged; either way it
// is recorded in the event log ("notification_shown") and shown once.
//
// A kept file that is no JSON, or holds a member of the wrong type or a
// number out of range, is unreadable: the schedule starts empty and the file
// is set aside beside it (".unreadable", never overwriting an earlier one),
// logged with the place of each fault. Ids run 1 to kMaxId and then start
// again at the lowest free one. Frame loop only.

#include "platform/JsonReader.h"
#include "platform/services/Notifications.h"

#include <optional>

namespace lw {

class DesktopNotifications final : public INotifications {
public:
    static constexpr double kPumpSeconds = 1;
    // The highest notification id; ids are 1 to kMaxId.
    static constexpr int kMaxId = (1 << 30) - 1;

    // `file`: where the schedule is kept (empty: this run only).
    // `notifier`: the program that shows a notification; none looks for
    // "notify-send" on the PATH, an empty text shows nothing (log only).
    explicit DesktopNotifications(std::string file, std::optional<std::string> notifier = std::nullopt);
    ~DesktopNotifications() override;

    bool IsPermissionGranted() const override { return true; }
    void RequestPermission() override {}
    void RegisterChannel(const NotificationChannel& channel) override;
    void DeleteChannel(std::string_view channelId) override;
    int SendNotification(const LocalNotification& notification) override;
    void CancelAllDisplayedNotifications() override;
    void Pump() override;

    struct Pending {
        int id = 0;
        LocalNotification notification;
    };
    const std::vector<NotificationChannel>& channels() const { return m_channels; }
    const std::vector<Pending>& pending() const { return m_pending; }

private:
    void Load();
    // Reads a kept schedule into the lists; a fault of any entry is recorded with its place.
    void ReadSchedule(const nlohmann::json& doc, std::vector<JsonFault>& faults);
    int NextId();
    void Keep() const;
    void Show(const LocalNotification& n, NotificationImportance importance);
    void Reap();

    std::string m_file;
    std::string m_notifier;
    std::vector<NotificationChannel> m_channels;
    std::vector<Pending> m_pending;
    std::vector<int> m_children;
    int m_nextId = 1;
    double m_nextPump = 0;
};

} // namespace lw
