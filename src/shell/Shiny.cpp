/*
 * Restarts one endless routine on each enable; the routine writes the shine position frame by
 * frame, then waits.
 */
#include "shell/Shiny.h"

#include "platform/GameObject.h"
#include "platform/Random.h"

namespace lw {

void Shiny::OnEnable() {
    if (!m_found) {
        m_found = true;
        material = Handle<Image>(gameObject()->GetComponent<Image>());
    }
    SetLocation(0);
    // Without this, a routine left from an earlier enable would write the same material value
    // alongside the new one.
    StopCoroutine(lightCoroutine);
    lightCoroutine = StartCoroutine(IELight());
}

void Shiny::SetLocation(float value) {
    if (Image* img = material.Get())
        img->SetMaterialFloat(kShineLocation, value);
}

Routine Shiny::IELight() {
    while (true) {
        float light = 0;
        while (light < 1) {
            SetLocation(light);
            light += speedLight * 0.04f;
            co_await WaitNextFrame{};
        }
        // The last value written in the loop is below 1 (about 0.96 at speed 1), so the shine has
        // to be put back explicitly before the rest.
        SetLocation(0);
        float rest = randomShine ? float(Random::Cosmetic().Range(5, 10)) : timeRepeat;
        co_await WaitForSecondsRealtime{rest};
    }
}

} // namespace lw
