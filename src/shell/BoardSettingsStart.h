#pragma once
// The start scene's settings board (a BoardSettingGraphic): when it opens,
// its sound and music sliders show the stored volumes (0 to 1) without
// writing them; the volume catchers on the sliders store each change the
// player makes. Its privacy-policy button opens the privacy policy in the
// system browser.

#include "shell/BoardSettingGraphic.h"

namespace lw {

class BoardSettingsStart final : public BoardSettingGraphic {
public:
    void OpenPrivacyPolicy();

    static void Reflect(Fields<BoardSettingsStart>& f) { BoardSettingGraphic::ReflectBase(f); }
};

} // namespace lw
