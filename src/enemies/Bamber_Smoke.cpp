/*
 * Pairs the smoke with the spawn and despawn calls; an unset smokeObj is simply skipped.
 */
#include "enemies/Bamber_Smoke.h"

#include "platform/GameObject.h"

namespace lw {

void Bamber_Smoke::Init() {
    if (GameObject* smoke = smokeObj.Get())
        smoke->SetActive(true);
}

void Bamber_Smoke::OnDestroyObject() {
    if (GameObject* smoke = smokeObj.Get())
        smoke->SetActive(false);
}

} // namespace lw
