#pragma once
// A light sweeping over a UI image, again and again: "_ShineLocation" of the
// image's material runs from 0 towards 1 by `speedLight` × 0.04 a frame (25
// frames a sweep at speed 1, counted in frames), then rests at 0 for a whole
// number of seconds drawn from 5 to 9 (`randomShine`, cosmetic randomness)
// or `timeRepeat` seconds, in real time. Each time the object is switched on
// the sweep starts over from 0; switching it off ends it.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "platform/ui/Image.h"

namespace lw {

class Shiny final : public Component {
public:
    static constexpr const char* kShineLocation = "_ShineLocation";

    bool randomShine = true;
    float speedLight = 1;
    float timeRepeat = 0;
    // The image whose material values the sweep writes (found on first enable).
    Handle<Image> material;
    RoutineHandle lightCoroutine;

    void OnEnable() override;

    static void Reflect(Fields<Shiny>& f) {
        f.Field("randomShine", &Shiny::randomShine)
            .Field("speedLight", &Shiny::speedLight)
            .Field("timeRepeat", &Shiny::timeRepeat);
    }

private:
    Routine IELight();
    void SetLocation(float value);

    bool m_found = false;
};

} // namespace lw
