#pragma once
// The start scene's version check: reads the cloud's version record (the
// lowest version that may still be played online) under the busy overlay
// and, when the running app is older, asks the player to update in a
// confirm popup ("notice_updateGame" with the stored version) whose OK opens
// the game's store page.
//
// Versions are two to four dot-separated whole numbers, compared number by
// number from the left; a number that one side lacks counts as 0 (1.4,
// 1.4.0 and 1.4.0.0 are the same version), so a record written with more
// parts never asks for an update with nothing newer. A record that is not in this
// form counts as none. The read is given kReadTimeoutSeconds of real time;
// after that the overlay goes and nothing is asked.

#include "platform/Component.h"
#include "platform/Routine.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class StartVersionCheck final : public Component {
public:
    static constexpr float kReadTimeoutSeconds = 10;

    static std::optional<std::vector<int>> ParseVersion(std::string_view text);
    // a < b in the order above.
    static bool IsLower(const std::vector<int>& a, const std::vector<int>& b);

    void Start() override;

private:
    Routine IECheckVersion();
    void Answer(std::optional<std::string> stored);

    bool m_answered = false;
};

} // namespace lw
