#include "towers/projectiles/ShotEffect.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

namespace lw {

void ShotEffect::Update() {
    m_left -= Time::deltaTime();
    if (m_left <= 0)
        gameObject()->SetActive(false);
}

} // namespace lw
