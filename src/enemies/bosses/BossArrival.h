#pragma once
// The moment a boss that has no wake-up wave of its own enters the fight
// (Ghidorad2): the stage's setting that runs the boss object's spawn
// fan-out.
//
// Contract
// - Start subscribes to GamePlay_Data's wave-changed signal (once, however
//   often the object is enabled).
// - The first wave-changed call with waveCurrent == waveAction (waves count
//   from 1) runs this object's ObjectInit::Init, once per battle: the boss
//   counts itself and starts fighting. Later calls change nothing; so does an
//   object without ObjectInit.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class BossArrival final : public Component {
public:
    int waveAction = 1;

    bool arrived() const { return m_arrived; }
    void OnWaveChanged(int waveCurrent, int maxWave);

    void Start() override;

    static void Reflect(Fields<BossArrival>& f) { f.Field("waveAction", &BossArrival::waveAction); }

private:
    bool m_arrived = false;
    bool m_subscribed = false;
};

} // namespace lw
