/*
 * Sends each message to stderr and to the registered listeners, with one shared state behind a
 * mutex. A write prints and copies the listener list under the lock, then calls the copies
 * unlocked on the thread that logged. Failed checks take the same path as errors, and the mark of
 * the main thread lives in the same state.
 */
#include "platform/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

namespace lw {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Listener>> listeners;
    int nextId = 1;
    LogLevel printLevel = LogLevel::Info;
    bool printEnabled = true;
    std::thread::id mainThread{};
    bool mainSet = false;
};

// Built on first use, so a message logged while other statics are still being constructed finds a
// ready state.
LogState& State() {
    static LogState s;
    return s;
}

const char* LevelName(LogLevel l) {
    switch (l) {
    case LogLevel::Info:
        return "info";
    case LogLevel::Warning:
        return "warning";
    case LogLevel::Error:
        return "error";
    }
    return "?";
}

// "src/platform/Log.cpp" gives "Log.cpp"; a path without a slash comes back whole. The result
// points into `path`.
const char* BaseName(const char* path) {
    const char* base = path;
    for (const char* p = path; *p; ++p)
        if (*p == '/')
            base = p + 1;
    return base;
}

} // namespace

void Log::Write(LogLevel level, std::string_view text, const char* file, int line) {
    LogState& s = State();
    std::vector<Listener> copy;
    {
        std::lock_guard lock(s.mutex);
        if (s.printEnabled && level >= s.printLevel) {
            if (file && *file)
                std::fprintf(stderr, "[%s] %.*s (%s:%d)\n", LevelName(level), int(text.size()), text.data(),
                             BaseName(file), line);
            else
                std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), int(text.size()), text.data());
        }
        copy.reserve(s.listeners.size());
        for (auto& [id, l] : s.listeners)
            copy.push_back(l);
    }
    // Listeners run outside the lock so that one may log or unregister.
    LogMessage msg{level, text, file ? file : "", line};
    // A listener removed after the copy was made still gets this message. The text is a view of
    // the caller's buffer, so a listener that keeps it must copy it.
    for (auto& l : copy)
        l(msg);
}

int Log::AddListener(Listener listener) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    // Ids only count up, so removing an old id twice does not hit a newer listener.
    int id = s.nextId++;
    s.listeners.emplace_back(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    LogState& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.listeners, [id](const auto& p) { return p.first == id; });
}

void Log::SetPrintLevel(LogLevel level) {
    std::lock_guard lock(State().mutex);
    State().printLevel = level;
}

void Log::SetPrintEnabled(bool enabled) {
    std::lock_guard lock(State().mutex);
    State().printEnabled = enabled;
}

void Log::MarkMainThread() {
    std::lock_guard lock(State().mutex);
    State().mainThread = std::this_thread::get_id();
    State().mainSet = true;
}

bool Log::IsMainThread() {
    std::lock_guard lock(State().mutex);
    // Until MarkMainThread has run, every thread counts as the main one.
    return !State().mainSet || State().mainThread == std::this_thread::get_id();
}

namespace detail {
bool CheckFailed(const char* expr, const char* file, int line) {
    std::string msg = "check failed: ";
    msg += expr;
    Log::Write(LogLevel::Error, msg, file, line);
    return false;
}
} // namespace detail

} // namespace lw
