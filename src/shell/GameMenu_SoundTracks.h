#pragma once
// The menu's music: "sound_track_menu" when the menu's objects start (a
// music already playing that clip goes on undisturbed).

#include "platform/Component.h"

namespace lw {

class GameMenu_SoundTracks final : public Component {
public:
    static constexpr const char* kMusic = "sound_track_menu";
    void Start() override;
};

} // namespace lw
