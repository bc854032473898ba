/*
 * Turns the movements of the slider on its own object into the sound volume, as a share of the
 * slider's maximum. Nothing is applied on waking; the volume changes with the first slider event.
 */
#include "shell/SoundVolumeCatcher.h"

#include "platform/GameObject.h"
#include "platform/Handle.h"
#include "platform/Log.h"
#include "platform/ui/Slider.h"
#include "shell/AudioManager.h"

namespace lw {

void SoundVolumeCatcher::Awake() {
    Slider* slider = gameObject()->GetComponent<Slider>();
    if (!slider) {
        LW_LOG_ERROR("SoundVolumeCatcher on " + gameObject()->name + " has no slider");
        return;
    }
    // Read once, so a maximum changed later is not taken into account.
    max = slider->maxValue;
    Handle<SoundVolumeCatcher> self(this);
    slider->onValueChanged.AddListener([self](float v) {
        if (SoundVolumeCatcher* c = self.Get())
            c->OnValueChanged(v);
    });
}

void SoundVolumeCatcher::OnValueChanged(float value) {
    // Stops before the division, leaving the volume as it was.
    if (max <= 0) {
        LW_LOG_ERROR("SoundVolumeCatcher on " + gameObject()->name + ": a slider maximum of 0 or less");
        return;
    }
    // A value of 3 with a maximum of 10 sets 0.3.
    AudioManager::SetVolumeSound(value / max);
}

} // namespace lw
