#pragma once
// The event log's record of the lessons, so that a headless run or a test
// can follow a lesson: "tutorial_step" {"script", "step"} as a step begins
// and "tutorial_done" {"script"} when the lesson ends (skipped steps
// included). Nothing when the log is off. Frame loop only.

#include <string_view>

namespace lw {

void LogTutorialStep(std::string_view script, int step);
void LogTutorialDone(std::string_view script);

} // namespace lw
