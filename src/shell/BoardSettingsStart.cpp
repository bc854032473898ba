#include "shell/BoardSettingsStart.h"

#include "platform/render/Links.h"
#include "shell/AudioManager.h"
#include "shell/Link.h"

namespace lw {

void BoardSettingsStart::OnBegin() {
    if (Slider* s = soundSlider.Get())
        s->SetValueWithoutNotify(AudioManager::VolumeSound() * s->maxValue);
    if (Slider* s = musicSlider.Get())
        s->SetValueWithoutNotify(AudioManager::VolumeMusic() * s->maxValue);
}

void BoardSettingsStart::OpenPrivacyPolicy() {
    OpenUrl(Link::linkPrivacy());
}

} // namespace lw
