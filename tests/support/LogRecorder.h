#pragma once
// Copies the text of the log messages a test checks into a list the test
// owns, from Listen until the recorder is destroyed. Declare the recorder
// after its list, so that it stops listening before the list goes.

#include "platform/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace lw::test {

class LogRecorder {
public:
    explicit LogRecorder(std::vector<std::string>& into) : m_into(into) {}
    ~LogRecorder() { Stop(); }
    LogRecorder(const LogRecorder&) = delete;
    LogRecorder& operator=(const LogRecorder&) = delete;

    // Keeps the messages at `lowest` and above from now on.
    void Listen(LogLevel lowest) {
        Stop();
        m_listener = Log::AddListener([this, lowest](const LogMessage& m) {
            if (m.level >= lowest)
                m_into.push_back(std::string(m.text));
        });
        m_listening = true;
    }
    void Stop() {
        if (m_listening)
            Log::RemoveListener(m_listener);
        m_listening = false;
    }

    // Whether any kept line contains `part`.
    bool Contains(std::string_view part) const {
        for (const std::string& line : m_into)
            if (line.find(part) != std::string::npos)
                return true;
        return false;
    }

private:
    std::vector<std::string>& m_into;
    int m_listener = 0;
    bool m_listening = false;
};

} // namespace lw::test
