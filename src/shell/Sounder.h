#pragma once
// Plays a keyed sound each time its object is switched on: `timeDelay`
// seconds of game time later, with a chance of `percentage` in 100 (100
// always, 0 never). Switching the object on again while a play is pending
// replaces the pending play; switching it off cancels it.

#include "platform/Component.h"
#include "platform/Templates.h"

#include <cstdint>
#include <string>

namespace lw {

class Sounder final : public Component {
public:
    float timeDelay = 0;
    std::string soundName;
    int percentage = 100;

    // Draws a whole number 0-99 (cosmetic randomness) and plays the sound when it is below `percentage`.
    void Play();

    void OnEnable() override;

    static void Reflect(Fields<Sounder>& f) {
        f.Field("timeDelay", &Sounder::timeDelay)
            .Field("soundName", &Sounder::soundName)
            .Field("percentage", &Sounder::percentage);
    }

private:
    uint32_t m_pending = 0;
};

} // namespace lw
