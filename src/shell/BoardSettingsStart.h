#pragma once
// The start scene's settings board; its privacy-policy button opens the
// privacy policy in the system browser.

#include "platform/Component.h"
#include "shell/IBoard.h"

namespace lw {

class BoardSettingsStart final : public Component, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
    void OpenPrivacyPolicy();
};

} // namespace lw
