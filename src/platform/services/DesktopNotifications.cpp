/*
 * Keeps channels and pending notifications in two lists, mirrors them to a JSON file and shows
 * what falls due. The constructor loads the file, and each later change to the lists writes it
 * again as a whole. Pump has to be called regularly: it collects ended notifier processes and,
 * about once a second, takes due entries off the list, saves, and then shows them. A channel must
 * be registered before a notification is sent to it.
 */
#include "platform/services/DesktopNotifications.h"

#include "platform/EventLog.h"
#include "platform/JsonReader.h"
#include "platform/Log.h"
#include "platform/Time.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace lw {
namespace {

using Json = nlohmann::json;

// Gives the full path of the first executable match, or an empty text, which makes Show log only.
// The full path is needed because posix_spawn does not search the PATH. Empty entries, as in
// "/usr/bin::/bin", are skipped rather than read as the current directory.
std::string FindOnPath(const char* program) {
    const char* path = std::getenv("PATH");
    if (!path)
        return "";
    std::stringstream dirs(path);
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        if (dir.empty())
            continue;
        std::filesystem::path candidate = std::filesystem::path(dir) / program;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate.string();
    }
    return "";
}

// The results are the urgency words that notify-send accepts, which is why high becomes
// "critical".
const char* Urgency(NotificationImportance importance) {
    switch (importance) {
    case NotificationImportance::low:
        return "low";
    case NotificationImportance::normal:
        return "normal";
    case NotificationImportance::high:
        return "critical";
    }
    return "normal";
}

} // namespace

DesktopNotifications::DesktopNotifications(std::string file, std::optional<std::string> notifier)
    : m_file(std::move(file)), m_notifier(notifier ? *notifier : FindOnPath("notify-send")) {
    Load();
}

// Collects only children that have already ended; it does not wait for a running notifier.
DesktopNotifications::~DesktopNotifications() {
    Reap();
}

void DesktopNotifications::Load() {
    // No file yet, as on a first run, means an empty schedule and not a fault.
    if (m_file.empty() || !std::filesystem::exists(m_file))
        return;
    std::ifstream in(m_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    Json doc = ParseOutsideJson(text.str());
    std::vector<JsonFault> faults;
    if (doc.is_discarded())
        faults.push_back({{}, "is no JSON"});
    else
        ReadSchedule(doc, faults);
    if (faults.empty())
        return;
    // Half a schedule could show a notification twice or never: it is all or nothing.
    m_channels.clear();
    m_pending.clear();
    m_nextId = 1;
    std::error_code ec;
    std::string aside = m_file + ".unreadable";
    // Looks for a free name: with ".unreadable" and ".unreadable-2" present, it settles on
    // ".unreadable-3".
    for (int n = 2; std::filesystem::exists(aside, ec) && n < 1000; ++n)
        aside = m_file + ".unreadable-" + std::to_string(n);
    std::filesystem::rename(m_file, aside, ec);
    LW_LOG_WARN("notifications: the kept schedule is unreadable (" + JsonFaultsText(faults, m_file) +
                "); it starts empty" +
                (ec ? "; it could not be set aside: " + ec.message() : ", the file is kept at " + aside));
}

// Carries on after a faulty entry so that the warning can list faults from the whole file.
// Half-filled entries may be added here, because Load empties both lists as soon as one fault is
// recorded.
void DesktopNotifications::ReadSchedule(const Json& doc, std::vector<JsonFault>& faults) {
    JsonReader root(doc, faults);
    if (!root.IsObject())
        return;
    const Json* channels = root.Array("channels");
    const Json* pending = root.Array("pending");
    if (!root.Require("channels") || !root.Require("pending") || !channels || !pending)
        return;
    for (size_t i = 0; i < channels->size(); ++i) {
        JsonReader c = root.Element((*channels)[i], "channels", i);
        if (!c.IsObject() || !c.Require("id"))
            continue;
        NotificationChannel channel;
        int importance = int(NotificationImportance::normal);
        c.Text("id", channel.id);
        c.Text("name", channel.name);
        c.Text("description", channel.description);
        // The bounds guard the cast below; a new importance level needs a wider range here and a
        // case in Urgency.
        c.Whole("importance", importance, 0, 2);
        channel.importance = NotificationImportance(importance);
        m_channels.push_back(std::move(channel));
    }
    for (size_t i = 0; i < pending->size(); ++i) {
        JsonReader p = root.Element((*pending)[i], "pending", i);
        if (!p.IsObject() || !p.Require("id") || !p.Require("fireUtcMillis"))
            continue;
        Pending entry;
        p.Whole("id", entry.id, 1, kMaxId);
        p.Text("channel", entry.notification.channelId);
        p.Text("title", entry.notification.title);
        p.Text("text", entry.notification.text);
        p.Whole("fireUtcMillis", entry.notification.fireUtcMillis, INT64_MIN, INT64_MAX);
        // Numbering goes on above the highest kept id: ids 3 and 7 make the next one 8. A kept
        // kMaxId leaves the counter one too high, which NextId turns back to 1.
        m_nextId = std::max(m_nextId, entry.id + 1);
        m_pending.push_back(std::move(entry));
    }
}

int DesktopNotifications::NextId() {
    // Ids stay below kMaxId; after the last one the lowest free id is reused.
    if (m_nextId > kMaxId)
        m_nextId = 1;
    // One more try than there are pending entries is enough to meet a free id. With the counter at
    // kMaxId and ids 1 and 2 pending, this call returns kMaxId and the next one returns 3.
    for (size_t tries = 0; tries <= m_pending.size(); ++tries) {
        int id = m_nextId;
        m_nextId = id >= kMaxId ? 1 : id + 1;
        if (std::none_of(m_pending.begin(), m_pending.end(), [id](const Pending& p) { return p.id == id; }))
            return id;
    }
    return m_nextId; // unreachable: fewer pending entries than ids
}

// Writes a temporary file beside the target and renames it over the old one, so a failed write
// leaves the last good schedule in place. The lists in memory stand even when saving fails.
void DesktopNotifications::Keep() const {
    if (m_file.empty())
        return;
    Json doc = {{"channels", Json::array()}, {"pending", Json::array()}};
    for (const NotificationChannel& c : m_channels)
        doc["channels"].push_back(
            {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", int(c.importance)}});
    for (const Pending& p : m_pending)
        doc["pending"].push_back({{"id", p.id},
                                  {"channel", p.notification.channelId},
                                  {"title", p.notification.title},
                                  {"text", p.notification.text},
                                  {"fireUtcMillis", p.notification.fireUtcMillis}});
    std::error_code ec;
    std::filesystem::path target(m_file);
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ec);
    std::string temp = m_file + ".tmp";
    {
        // The inner block closes the stream before the rename. A folder that could not be created
        // shows up here as a failed write.
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out << doc.dump();
        if (!out.flush()) {
            LW_LOG_WARN("notifications: the schedule could not be kept at " + m_file);
            return;
        }
    }
    // The call clears ec on success, so an earlier error from create_directories is not reported
    // as a failed save.
    std::filesystem::rename(temp, target, ec);
    if (ec)
        LW_LOG_WARN("notifications: the schedule could not be kept at " + m_file);
}

// Registering a known id replaces the channel. Pending notifications refer to it by id, so they
// are shown with the new importance.
void DesktopNotifications::RegisterChannel(const NotificationChannel& channel) {
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channel.id; });
    m_channels.push_back(channel);
    Keep();
}

void DesktopNotifications::DeleteChannel(std::string_view channelId) {
    std::erase_if(m_channels, [&](const NotificationChannel& c) { return c.id == channelId; });
    // Without their channel these could no longer be shown as intended, so they go in the same
    // save.
    std::erase_if(m_pending, [&](const Pending& p) { return p.notification.channelId == channelId; });
    Keep();
}

int DesktopNotifications::SendNotification(const LocalNotification& notification) {
    bool known = false;
    for (const NotificationChannel& c : m_channels)
        known = known || c.id == notification.channelId;
    if (!known) {
        LW_LOG_ERROR("notifications: no channel '" + notification.channelId + "'; the notification is dropped");
        // 0 is never a valid id, since ids start at 1.
        return 0;
    }
    int id = NextId();
    m_pending.push_back({id, notification});
    Keep();
    // How long from now, not the instant: logs of scripted runs compare line by line.
    const int64_t inMillis = notification.fireUtcMillis - WallClock().NowUtcMillis();
    // Rounded to whole seconds: 90500 ms is logged as 91. A time already past is accepted, logged
    // as zero or negative, and due at the next check.
    EventLog::Record("notification_scheduled", {{"id", id},
                                                {"channel", notification.channelId},
                                                {"title", notification.title},
                                                {"inSeconds", std::llround(double(inMillis) / 1000.0)}});
    return id;
}

// Empties the pending list and the kept one; channels stay and ids keep counting. Notifications
// already handed to the notifier are not withdrawn.
void DesktopNotifications::CancelAllDisplayedNotifications() {
    m_pending.clear();
    Keep();
}

void DesktopNotifications::Pump() {
    // Comes before the time check so that ended children are collected on each call, not once a
    // second.
    Reap();
    if (Time::realtime() < m_nextPump)
        return;
    // Two clocks are in play: realtime spaces the checks, while the wall clock decides what is
    // due, since fire times are UTC instants that must hold across restarts.
    m_nextPump = Time::realtime() + kPumpSeconds;
    int64_t now = WallClock().NowUtcMillis();
    std::vector<Pending> due;
    std::erase_if(m_pending, [&](const Pending& p) {
        if (p.notification.fireUtcMillis > now)
            return false;
        due.push_back(p);
        return true;
    });
    if (due.empty())
        return;
    // Saved before showing: if the game dies in between, a notification is lost rather than shown
    // again at the next start. The due ones then appear in list order, not by fire time.
    Keep();
    for (const Pending& p : due) {
        // Stays normal when no channel matches, which a loaded file can cause because ReadSchedule
        // does not compare pending entries with the channels.
        NotificationImportance importance = NotificationImportance::normal;
        for (const NotificationChannel& c : m_channels)
            if (c.id == p.notification.channelId)
                importance = c.importance;
        Show(p.notification, importance);
    }
}

void DesktopNotifications::Show(const LocalNotification& n, NotificationImportance importance) {
    bool spawned = false;
    if (!m_notifier.empty()) {
        std::string urgency = Urgency(importance);
        // The "--" ends the options, so a title such as "-5 gold" is taken as text.
        std::vector<std::string> args = {m_notifier, "--app-name=Lanewarden", "--urgency=" + urgency, "--", n.title,
                                         n.text};
        // These pointers lead into the strings of args, which must stay unchanged until the spawn;
        // the closing null marks the end of the list.
        std::vector<char*> argv;
        for (std::string& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        pid_t pid = 0;
        spawned = posix_spawn(&pid, m_notifier.c_str(), nullptr, nullptr, argv.data(), environ) == 0;
        // The pid is kept for Reap, otherwise the ended process would remain as a zombie while the
        // game runs.
        if (spawned)
            m_children.push_back(pid);
        else
            LW_LOG_WARN("notifications: " + m_notifier + " could not be started");
    }
    if (!spawned)
        LW_LOG_INFO("notification: " + n.title + " - " + n.text);
    // "desktop" true means that the program was started, not that the player saw anything.
    EventLog::Record("notification_shown",
                     {{"channel", n.channelId}, {"title", n.title}, {"text", n.text}, {"desktop", spawned}});
}

void DesktopNotifications::Reap() {
    // With WNOHANG, 0 means still running, so the pid stays. The pid itself means ended and -1
    // means nothing to wait for; both are removed.
    std::erase_if(m_children, [](int pid) { return waitpid(pid, nullptr, WNOHANG) != 0; });
}

} // namespace lw
