#pragma once
// The reminder that makes the first-reward gift available: when it starts,
// a pending reminder whose fire time has passed makes the reward available
// (GameDatas.hasFirstReward) and clears the game's notifications and the
// channel "first_reward"; then, while fewer than ten have been scheduled
// (on the first start ever, or after the pending one fired), the next one
// is scheduled at now plus kDelayHours[count] on that channel and its fire
// time and the new count are stored. The device's local time is used. A
// refused notification permission changes nothing here: the schedule is
// still stored and advanced.
//
// One instance per run on "NotificationBehavior" (CreateInstance, a
// run-on-load hook), surviving scene loads; a later copy destroys itself.
// While it lives it lets the notification client show due notifications
// (INotifications::Pump). Frame loop only.

#include "platform/Component.h"
#include "platform/services/Notifications.h"

#include <array>

namespace lw {

class NotificationBehavior final : public Component {
public:
    static constexpr const char* kObjectName = "NotificationBehavior";
    static constexpr const char* kTitle = "GET REWARD!";
    static constexpr const char* kText = "You have received a reward from Vornhold 2";
    static constexpr std::array<double, 10> kDelayHours = {1.5, 5, 24, 48, 48, 48, 48, 48, 48, 48};

    static NotificationBehavior* Instance();
    static void CreateInstance();
    static NotificationChannel Channel();

    // The check above (runs when the object starts).
    void CheckNotification();

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
};

} // namespace lw
