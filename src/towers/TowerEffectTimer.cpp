#include "towers/TowerEffectTimer.h"

#include "platform/GameObject.h"

namespace lw {

void TowerEffectTimer::OnEnable() {
    // Invokes end with the object, so each enabling schedules exactly one switch-off.
    Invoke([this] { gameObject()->SetActive(false); }, time);
}

} // namespace lw
