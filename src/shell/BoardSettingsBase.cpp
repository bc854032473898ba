/*
 * Fills the volume sliders from AudioManager and passes the board's button actions on to the board
 * registry and the URL opener.
 */
#include "shell/BoardSettingsBase.h"

#include "platform/GameObject.h"
#include "platform/render/Links.h"
#include "shell/AudioManager.h"
#include "shell/Board_UIs.h"
#include "shell/Link.h"

namespace lw {

void BoardSettingsBase::OnBegin() {
    if (Slider* s = soundSlider.Get())
        s->SetValueWithoutNotify(AudioManager::VolumeSound() * s->maxValue);
    if (Slider* s = musicSlider.Get())
        s->SetValueWithoutNotify(AudioManager::VolumeMusic() * s->maxValue);
}

void BoardSettingsBase::Close() {
    // The registry finds boards by the name they had when it woke, so this object must keep that
    // name. Without a registry nothing happens.
    if (Board_UIs* boards = Board_UIs::Instance())
        boards->CloseBoard(gameObject()->name);
}

void BoardSettingsBase::MoreGame() {
    OpenUrl(Link::linkGame());
}

} // namespace lw
