/*
 * Checks how the reward reminder is scheduled from one start of the game to the next, and how the
 * desktop service keeps and shows it. Each start runs a check that, once the pending time has
 * passed, makes the reward available and schedules the next reminder. The count, the pending time
 * and the reward flag live in GameDatas and carry the schedule between starts. The notification
 * service has to be set before the first start, because that check already schedules.
 */
#include "ServicesTestSupport.h"

#include "data/GameDatas.h"
#include "online/NotificationBehavior.h"
#include "platform/services/DesktopNotifications.h"

#include <chrono>
#include <sys/stat.h>
#include <thread>

namespace lw::test {
namespace {

class RemindersTest : public ServicesTest {
protected:
    // The cast is unchecked, so this may be used only after a test has installed
    // StandInNotifications.
    StandInNotifications& notifications() { return static_cast<StandInNotifications&>(Notifications()); }

    // A start of the game: the behaviour's check, as when its object starts.
    void StartGame() {
        // The first start creates the behaviour, and the step lets it run its own check. The
        // instance then stays, so later starts have to call the check directly.
        if (!NotificationBehavior::Instance()) {
            NotificationBehavior::CreateInstance();
            driver.Step();
            return;
        }
        NotificationBehavior::Instance()->CheckNotification();
    }
    static DateTime HoursFromStart(double hours) { return DateTime::FromUnixMillis(kNowMillis).AddHours(hours); }
    // Converted to UTC, so that it compares with times counted from kNowMillis.
    int64_t pendingFire() const { return GameDatas::timeGetFirstReward().ToUniversalTime().UnixMillis(); }
};

TEST_F(RemindersTest, TheScheduleAdvancesOnlyWhenThePendingReminderHasFired) {
    SetNotifications(std::make_unique<StandInNotifications>());
    StartGame();
    // The count goes up when a reminder is scheduled and not when it fires, so it is already 1
    // while no reward is available.
    EXPECT_EQ(GameDatas::countNoticeFirstReward(), 1);
    EXPECT_EQ(pendingFire(), HoursFromStart(1.5).UnixMillis());
    EXPECT_FALSE(GameDatas::hasFirstReward());
    ASSERT_EQ(notifications().scheduled().size(), 1u);
    const LocalNotification& n = notifications().scheduled()[0];
    EXPECT_EQ(n.channelId, "first_reward");
    EXPECT_EQ(n.title, "GET REWARD!");
    EXPECT_EQ(n.text, "You have received a reward from Vornhold 2");
    EXPECT_EQ(n.fireUtcMillis, HoursFromStart(1.5).UnixMillis());
    ASSERT_EQ(notifications().channels().size(), 1u);
    EXPECT_EQ(notifications().channels()[0].name, "Channel 1");
    EXPECT_EQ(notifications().channels()[0].description, "Generic notifications");
    EXPECT_EQ(notifications().channels()[0].importance, NotificationImportance::high);

    // One hour in, the reminder due at 1.5 hours is still pending.
    clock.AdvanceSeconds(3600);
    StartGame();
    EXPECT_EQ(GameDatas::countNoticeFirstReward(), 1) << "before the fire time nothing changes";
    EXPECT_FALSE(GameDatas::hasFirstReward());

    clock.AdvanceSeconds(3600);
    StartGame();
    EXPECT_TRUE(GameDatas::hasFirstReward());
    EXPECT_EQ(GameDatas::countNoticeFirstReward(), 2);
    // The next delay runs from the start that noticed the firing, not from the fire time: 2 + 5 =
    // 7 hours after the beginning, and not 6.5.
    EXPECT_EQ(pendingFire(), HoursFromStart(2 + 5).UnixMillis());
    EXPECT_EQ(notifications().scheduled().size(), 1u) << "the fired one was cleared with its channel";
}

TEST_F(RemindersTest, TenRemindersAtMostOnTheFixedDelays) {
    SetNotifications(std::make_unique<StandInNotifications>());
    // Entry i is the delay used for reminder i + 1.
    const double delays[] = {1.5, 5, 24, 48, 48, 48, 48, 48, 48, 48};
    StartGame();
    for (int i = 1; i < 10; ++i) {
        DateTime before = GameDatas::timeGetFirstReward();
        // Goes one second past the pending time, and that second shows up in the next one. For i =
        // 1 the new time lies 5 hours and 1 second after the old, or 18,000,000 + 1,000 ms.
        clock.AdvanceSeconds(delays[i - 1] * 3600 + 1);
        StartGame();
        EXPECT_EQ(GameDatas::countNoticeFirstReward(), i + 1);
        EXPECT_EQ(pendingFire() - before.ToUniversalTime().UnixMillis(), int64_t(delays[i] * 3600'000) + 1000);
    }
    // Cleared so that the flag seen below can only come from the tenth reminder.
    GameDatas::SetHasFirstReward(false);
    clock.AdvanceSeconds(48 * 3600 + 1);
    StartGame();
    EXPECT_TRUE(GameDatas::hasFirstReward()) << "the tenth still makes a reward available";
    EXPECT_EQ(GameDatas::countNoticeFirstReward(), 10);
    // With no pending time left, later starts have nothing that could fire, which ends the
    // schedule.
    EXPECT_TRUE(GameDatas::timeGetFirstReward().IsDefault());
    EXPECT_TRUE(notifications().scheduled().empty());
    GameDatas::SetHasFirstReward(false);
    clock.AdvanceSeconds(100 * 3600);
    StartGame();
    EXPECT_FALSE(GameDatas::hasFirstReward()) << "nothing further is ever scheduled";
}

TEST_F(RemindersTest, TheDesktopKeepsTheScheduleAcrossRunsAndShowsADueReminderOnce) {
    std::string file = dataDir + "/Notifications/schedule.json";
    SetNotifications(std::make_unique<DesktopNotifications>(file, ""));
    StartGame();
    // A new object on the same file has to find the reminder there, as nothing else is handed
    // over.
    SetNotifications(std::make_unique<DesktopNotifications>(file, "")); // the next run
    auto& desktop = static_cast<DesktopNotifications&>(Notifications());
    ASSERT_EQ(desktop.pending().size(), 1u);
    EXPECT_EQ(desktop.pending()[0].notification.fireUtcMillis, HoursFromStart(1.5).UnixMillis());
    ASSERT_EQ(desktop.channels().size(), 1u);

    driver.AdvanceRealSeconds(2);
    EXPECT_TRUE(driver.Events("notification_shown").empty());
    // The clock decides whether a reminder is due, while the real seconds let the running engine
    // look for it; both have to move before anything is shown.
    clock.AdvanceSeconds(2 * 3600);
    driver.AdvanceRealSeconds(3);
    ASSERT_EQ(driver.Events("notification_shown").size(), 1u);
    EXPECT_EQ(driver.Events("notification_shown")[0].value("title", ""), "GET REWARD!");
    EXPECT_FALSE(driver.Events("notification_shown")[0].value("desktop", true)) << "no notifier: only logged";
    EXPECT_TRUE(Logged("notification: GET REWARD!"));
    EXPECT_TRUE(desktop.pending().empty());
    // A third object on the file shows that the removal was written to disk and not only made in
    // memory.
    SetNotifications(std::make_unique<DesktopNotifications>(file, ""));
    EXPECT_TRUE(static_cast<DesktopNotifications&>(Notifications()).pending().empty()) << "shown ones are not kept";
}

TEST_F(RemindersTest, TheNotifierGetsTheTextsAsArgumentsWithoutAShell) {
    std::string out = dataDir + "/args.txt";
    std::string notifier = dataDir + "/notifier.sh";
    // The script writes each argument on a line of its own, so a text that was split or expanded
    // on the way would show up in the comparison.
    WriteFile(notifier, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + out + "\n");
    chmod(notifier.c_str(), 0755);
    DesktopNotifications desktop("", notifier);
    desktop.RegisterChannel({"first_reward", "Channel 1", "Generic notifications", NotificationImportance::high});
    // Through a shell, the title would run its commands and create the file looked for at the end;
    // handed over as an argument, it arrives unchanged.
    std::string title = "$(touch " + dataDir + "/pwned); `id`";
    // The fire time is the current time, so the reminder is due at the first Pump. The text starts
    // with a dash, and the "--" placed before title and text keeps it from being read as an
    // option.
    desktop.SendNotification({"first_reward", title, "-x --help", kNowMillis});
    desktop.Pump();
    // Polls for up to 200 × 10 ms, or 2 seconds, for the child's output file.
    for (int i = 0; i < 200 && !std::filesystem::exists(out); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10)); // a real child process; nothing to step
    // The shell creates the file before the loop has written to it, so its existence does not yet
    // mean that the lines are complete.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(out);
    std::vector<std::string> args;
    for (std::string line; std::getline(in, line);)
        args.push_back(line);
    // The channel's high importance reaches the notifier as critical urgency.
    EXPECT_EQ(args,
              (std::vector<std::string>{"--app-name=Lanewarden", "--urgency=critical", "--", title, "-x --help"}));
    EXPECT_FALSE(std::filesystem::exists(dataDir + "/pwned"));
    EXPECT_TRUE(driver.Events("notification_shown").back().value("desktop", false));
}

} // namespace
} // namespace lw::test
