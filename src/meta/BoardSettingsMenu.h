#pragma once
// The menu's settings board (a BoardSettingGraphic: sound, music and
// graphics sliders) and its doors to other boards, each opened by name
// through the menu's board registry: "BoardLanguage", "BoardProfile",
// "BoardGiftCode", "BoardRemoveAds" and "BoardLeaderboard" (a name the menu
// does not hold shows the registry's "comingSoon" notice). Privacy and
// social open their pages through Link. Back asks the ads facade for an
// interstitial (which applies its pacing) and then loads the start scene.
// Frame loop only.

#include "shell/BoardSettingGraphic.h"

namespace lw {

class BoardSettingsMenu final : public BoardSettingGraphic {
public:
    void Back();
    void OpenLanguage();
    void OpenLeaderBoard();
    void OpenPrivacy();
    void OpenRemoveAds();
    void OpenSocial();
    void OpenGiftCode();
    void OpenProfile();

    static void Reflect(Fields<BoardSettingsMenu>& f) { BoardSettingGraphic::ReflectBase(f); }
};

} // namespace lw
