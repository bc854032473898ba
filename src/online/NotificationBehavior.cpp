/*
 * Runs the chain of first-reward reminders, one link per start of the object. The state lives in
 * GameDatas as a pending fire time and a count, so the chain goes on across runs. Start settles a
 * due reminder and may schedule the next; Update only pumps the notification client.
 */
#include "online/NotificationBehavior.h"

#include "data/DateTime.h"
#include "data/GameDatas.h"
#include "platform/Engine.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SceneInstance.h"

namespace lw {
namespace {} // namespace

NotificationBehavior* NotificationBehavior::Instance() {
    return SceneInstance<NotificationBehavior>::Get();
}

void NotificationBehavior::CreateInstance() {
    SceneInstance<NotificationBehavior>::Create(kObjectName);
}

NotificationChannel NotificationBehavior::Channel() {
    return {"first_reward", "Channel 1", "Generic notifications", NotificationImportance::high};
}

void NotificationBehavior::Awake() {
    SceneInstance<NotificationBehavior>::Claim(this);
}

void NotificationBehavior::OnDestroy() {
    SceneInstance<NotificationBehavior>::Clear(this);
}

void NotificationBehavior::Start() {
    CheckNotification();
}

void NotificationBehavior::Update() {
    Notifications().Pump();
}

void NotificationBehavior::CheckNotification() {
    // Traced: at count 0 a reminder is set 1.5 hours ahead and the count becomes 1. A start before
    // that time does nothing more; a start after it grants the reward, sets the next 5 hours ahead
    // and stores 2.
    const int count = GameDatas::countNoticeFirstReward();
    bool maySchedule = count == 0;
    LW_LOG_INFO("check notification...");
    DateTime now = DateTime::Now();
    DateTime pending = GameDatas::timeGetFirstReward();
    // Both sides are converted to UTC, so the comparison doesn't depend on the kind each time
    // carries. A default time means nothing is pending.
    if (!pending.IsDefault() && pending.ToUniversalTime() <= now.ToUniversalTime()) {
        // Clearing the pending time keeps the next start from granting the same reminder again.
        GameDatas::SetTimeGetFirstReward(DateTime());
        GameDatas::SetHasFirstReward(true);
        Notifications().CancelAllDisplayedNotifications();
        Notifications().DeleteChannel(Channel().id);
        // At count 10 the reward is still granted, but the chain ends here.
        maySchedule = count < int(kDelayHours.size());
        EventLog::Record("first_reward_ready", {{"count", count}});
    }
    LW_LOG_INFO(std::string("can push notification...") + (maySchedule ? "True" : "False"));
    if (!maySchedule)
        return;
    // Guards the index into kDelayHours: a negative stored count passes the test above once a
    // pending reminder has fired.
    if (count < 0 || count >= int(kDelayHours.size())) {
        LW_LOG_ERROR("notifications: a stored reminder count of " + std::to_string(count) + " is out of range");
        return;
    }
    Notifications().RegisterChannel(Channel());
    // Counted from this start, not from the previous fire time, so time spent away doesn't use up
    // delays.
    DateTime fire = now.AddHours(kDelayHours[size_t(count)]);
    LocalNotification n;
    n.channelId = Channel().id;
    n.title = kTitle;
    n.text = kText;
    n.fireUtcMillis = fire.ToUniversalTime().UnixMillis();
    Notifications().SendNotification(n);
    GameDatas::SetTimeGetFirstReward(fire);
    GameDatas::SetCountNoticeFirstReward(count + 1);
    LW_LOG_INFO("push notification after " + fire.ToIsoString());
    // The delay, not the instant: logs of scripted runs compare line by line.
    EventLog::Record("first_reward_scheduled", {{"count", count + 1}, {"afterHours", kDelayHours[size_t(count)]}});
}

} // namespace lw
