/*
 * Turns the wave-changed signal into a single ObjectInit::Init on the same object, with one flag
 * guarding the subscription and another the arrival.
 */
#include "enemies/bosses/BossArrival.h"

#include "battle/core/ObjectInit.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/GameObject.h"

namespace lw {

void BossArrival::Start() {
    if (m_subscribed)
        return;
    m_subscribed = true;
    if (GamePlay_Data* data = GamePlay_Data::Instance())
        data->onWaveChanged.Add<&BossArrival::OnWaveChanged>(this);
}

void BossArrival::OnWaveChanged(int waveCurrent, int) {
    if (m_arrived || waveCurrent != waveAction)
        return;
    // Set before Init, so a wave signal raised during the spawn fan-out cannot start a second one.
    m_arrived = true;
    if (ObjectInit* init = gameObject()->GetComponent<ObjectInit>())
        init->Init();
}

} // namespace lw
