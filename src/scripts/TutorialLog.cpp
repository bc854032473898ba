/*
 * Writes lesson progress to the event log, testing Enabled first so that no record is built while
 * the log is off.
 */
#include "scripts/TutorialLog.h"

#include "platform/EventLog.h"

#include <string>

namespace lw {

void LogTutorialStep(std::string_view script, int step) {
    if (EventLog::Enabled())
        EventLog::Record("tutorial_step", {{"script", std::string(script)}, {"step", step}});
}

void LogTutorialDone(std::string_view script) {
    if (EventLog::Enabled())
        EventLog::Record("tutorial_done", {{"script", std::string(script)}});
}

} // namespace lw
