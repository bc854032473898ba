/*
 * Ties the click and toggle events of the components on the same object to one keyed sound.
 */
#include "shell/ButtonSounds.h"

#include "platform/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "shell/AudioManager.h"

namespace lw {

void ButtonSounds::Awake() {
    // The listeners hold a handle instead of `this`, so an event that comes after this component
    // is gone plays nothing.
    Handle<ButtonSounds> self(this);
    if (auto* button = gameObject()->GetComponent<Button>())
        button->onClick.AddListener([self] {
            if (ButtonSounds* s = self.Get())
                s->OnClick();
        });
    if (auto* toggle = gameObject()->GetComponent<Toggle>())
        toggle->onValueChanged.AddListener([self](bool) {
            if (ButtonSounds* s = self.Get())
                s->OnClick();
        });
}

void ButtonSounds::OnClick() {
    AudioManager::PlaySoundStatic(soundName);
}

} // namespace lw
