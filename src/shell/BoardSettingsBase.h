#pragma once
// The base of the settings boards (the start screen's, the menu's and the
// battle's): the sound and music sliders.
//
// - OnBegin shows the stored volumes on the sliders (0 to 1, scaled to each
//   slider's maximum) without writing them; the volume catchers on the
//   sliders store each change the player makes. OnClose does nothing.
// - The wake, start and enable hooks do nothing here; boards derived from
//   this one override them (BoardSettingGraphic reads its slider at start).
// - MoreGame opens this game's store page.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/ui/Slider.h"
#include "shell/IBoard.h"

namespace lw {

class BoardSettingsBase : public Component, public IBoard {
public:
    Handle<Slider> soundSlider;
    Handle<Slider> musicSlider;

    void OnBegin() override;
    void OnClose() override {}
    void Awake() override {}
    void Start() override {}
    void OnEnable() override {}

    void MoreGame();
    // Closes this board through the scene's registry (its close button).
    void Close();

    template <class T> static void ReflectBase(Fields<T>& f) {
        f.Field("soundSlider", &BoardSettingsBase::soundSlider).Field("musicSlider", &BoardSettingsBase::musicSlider);
    }
};

} // namespace lw
