#pragma once
// The start scene's settings board. When it opens, its sound and music
// sliders show the stored volumes (0 to 1) without writing them; the volume
// catchers on the sliders store each change the player makes. Its
// privacy-policy button opens the privacy policy in the system browser.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "shell/IBoard.h"

namespace lw {

class BoardSettingsStart final : public Component, public IBoard {
public:
    Handle<Slider> soundSlider;
    Handle<Slider> musicSlider;

    void OnBegin() override;
    void OnClose() override {}
    void OpenPrivacyPolicy();

    static void Reflect(Fields<BoardSettingsStart>& f) {
        f.Field("soundSlider", &BoardSettingsStart::soundSlider).Field("musicSlider", &BoardSettingsStart::musicSlider);
    }
};

} // namespace lw
