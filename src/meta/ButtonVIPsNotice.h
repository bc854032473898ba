#pragma once
// The red dot of the menu's VIP button: shown while the VIP board has a
// reward to claim (its NoticeActivate), checked when it starts and on
// VIPLevelChanged and VIPClaimed. The board is found in the menu's registry
// by name ("BoardVIPs"); without it the dot stays off.

#include "shell/UIActivate.h"

namespace lw {

class ButtonVIPsNotice final : public UIActivate {
public:
    static constexpr const char* kBoard = "BoardVIPs";
    bool activate() const override;
    void Start() override;
};

} // namespace lw
