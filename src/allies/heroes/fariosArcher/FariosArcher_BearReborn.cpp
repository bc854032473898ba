/*
 * Adds up frame time and draws it as a fill, stopping once timeReborn is reached.
 */
#include "allies/heroes/fariosArcher/FariosArcher_BearReborn.h"

#include "platform/Time.h"

namespace lw {

void FariosArcher_BearReborn::Update() {
    if (m_t >= timeReborn)
        return;
    if (Image* i = rebornLoad.Get())
        i->fillAmount = timeReborn > 0 ? m_t / timeReborn : 1;
    m_t += Time::deltaTime();
}

} // namespace lw
