#pragma once
// The engine's debug log. Game code logs through the LW_LOG_* macros, which
// carry file and line; listeners (the in-scene console, tests) hook in with
// AddListener. Logging from another thread is allowed; listeners are told on
// the thread that logged, so a listener that touches scene state must check
// Log::IsMainThread() itself.
//
// LW_CHECK(cond) is for programmer errors: when cond is false it logs an
// error with the condition's text and evaluates to false, so the caller can
// return a safe value and the game keeps running.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace lw {

enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

struct LogMessage {
    LogLevel level;
    std::string_view text;
    const char* file;
    int line;
};

class Log {
public:
    using Listener = std::function<void(const LogMessage&)>;

    static void Write(LogLevel level, std::string_view text, const char* file = "", int line = 0);

    // Adds a listener; returns an id for RemoveListener.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);

    // Messages below this level are not printed to stderr (they still reach listeners).
    static void SetPrintLevel(LogLevel level);
    // Tests silence stderr entirely while keeping listeners.
    static void SetPrintEnabled(bool enabled);

    // The thread that first called MarkMainThread (the frame loop's).
    static void MarkMainThread();
    static bool IsMainThread();
};

namespace detail {
bool CheckFailed(const char* expr, const char* file, int line);
} // namespace detail

} // namespace lw

#define LW_LOG_INFO(msg) ::lw::Log::Write(::lw::LogLevel::Info, (msg), __FILE__, __LINE__)
#define LW_LOG_WARN(msg) ::lw::Log::Write(::lw::LogLevel::Warning, (msg), __FILE__, __LINE__)
#define LW_LOG_ERROR(msg) ::lw::Log::Write(::lw::LogLevel::Error, (msg), __FILE__, __LINE__)
#define LW_CHECK(cond) (static_cast<bool>(cond) ? true : ::lw::detail::CheckFailed(#cond, __FILE__, __LINE__))
