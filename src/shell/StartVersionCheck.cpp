/*
 * Compares the running version with a stored minimum. IECheckVersion raises the busy overlay, asks
 * for the record and waits; the answer or the time-out, whichever is first, sets m_answered and
 * takes the overlay down. Answer asks for an update only when both versions parse and the running
 * one is lower.
 */
#include "shell/StartVersionCheck.h"

#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/render/Links.h"
#include "platform/services/AppInfo.h"
#include "platform/services/VersionRecord.h"
#include "shell/GameLayout.h"
#include "shell/GameNotice.h"
#include "shell/LanguageManager.h"
#include "shell/Link.h"

#include <charconv>

namespace lw {

// Splits at the dots and converts each part: "1.4.0" gives {1, 4, 0}. "7", "1..4" and "1.4." give
// none, the last because its final part is empty.
std::optional<std::vector<int>> StartVersionCheck::ParseVersion(std::string_view text) {
    std::vector<int> parts;
    size_t start = 0;
    while (true) {
        size_t dot = text.find('.', start);
        std::string_view part = text.substr(start, dot == std::string_view::npos ? text.size() - start : dot - start);
        int value = 0;
        auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
        // from_chars stops at the first character it cannot use, so `end` must reach the part's
        // end or "4b" would pass as 4. It reports a number too large for int through `ec`, and it
        // accepts a minus sign, hence the check on value.
        if (part.empty() || ec != std::errc() || end != part.data() + part.size() || value < 0)
            return std::nullopt;
        parts.push_back(value);
        if (dot == std::string_view::npos)
            break;
        start = dot + 1;
    }
    if (parts.size() < 2 || parts.size() > 4)
        return std::nullopt;
    return parts;
}

bool StartVersionCheck::IsLower(const std::vector<int>& a, const std::vector<int>& b) {
    // Numbers are compared, not text: 1.9 is lower than 1.10 because 9 < 10.
    for (size_t i = 0; i < a.size() || i < b.size(); ++i) {
        const int x = i < a.size() ? a[i] : 0;
        const int y = i < b.size() ? b[i] : 0;
        if (x != y)
            return x < y;
    }
    return false;
}

void StartVersionCheck::Start() {
    StartCoroutine(IECheckVersion());
}

Routine StartVersionCheck::IECheckVersion() {
    GameLayout::ShowProcess(true);
    Handle<StartVersionCheck> self(this);
    // The answer may come after this component is gone, so the callback holds a handle instead of
    // `this`. The m_answered test drops an answer that arrives after the time-out.
    VersionRecord().GetVersion([self](std::optional<std::string> stored) {
        if (StartVersionCheck* check = self.Get(); check && !check->m_answered)
            check->Answer(std::move(stored));
    });
    double until = Time::realtime() + kReadTimeoutSeconds;
    co_await WaitUntil([this, until] { return m_answered || Time::realtime() >= until; });
    if (!m_answered) {
        m_answered = true;
        LW_LOG_WARN("the version record did not arrive in time; no version check this start");
        GameLayout::ShowProcess(false);
    }
}

void StartVersionCheck::Answer(std::optional<std::string> stored) {
    m_answered = true;
    GameLayout::ShowProcess(false);
    std::optional<std::vector<int>> required = stored ? ParseVersion(*stored) : std::nullopt;
    std::optional<std::vector<int>> running = ParseVersion(AppInfo::Current().version);
    bool outdated = required && running && IsLower(*running, *required);
    if (EventLog::Enabled())
        EventLog::Record("version_checked", {{"required", stored ? nlohmann::json(*stored) : nlohmann::json()},
                                             {"running", AppInfo::Current().version},
                                             {"outdated", outdated}});
    if (!outdated)
        return;
    // Dereferencing `stored` is valid here: `outdated` requires a parsed `required`, which exists
    // only when `stored` does.
    GameNotice::PushConfirm(
        LanguageManager::GetTextFormat("notice_updateGame", {*stored}), [] { OpenUrl(Link::linkGame()); }, nullptr,
        "notice_updateGame");
}

} // namespace lw
