#pragma once
// A fallen pet's grave: its bar fills over the pet's revive time, then the
// pet comes back where it fell and goes to its master.
//
// Contract
// - Setup(pet) starts the rebirth (IEAction); the grave's own switch-off
//   ends it (the pet then stays down).
// - IEAction: the revive time is timeReborn of the pet's working stats.
//   From t = 0, every frame `load` (the bar's fill, scaled in x) shows
//   t / revive time and t grows by the frame time. When t reaches it: the
//   pet is switched on and spawned again (ObjectInit::Init, fresh stats);
//   with a master, the master's motor raises onMoveTo with the master's
//   stand point, which sends its followers (the pet among them) to their
//   places; the pooled "Reborn" effect shows at the pet + (0, -0.1, -0.1);
//   the grave switches off.
// - Frame loop only; allocates nothing once warm.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class RipDiePet : public Component {
public:
    static constexpr float kRebornEffectTime = 1;

    ObjectHandle load;

    void Setup(GameObject* pet);
    // The bar's shown fraction.
    float fill() const { return m_fill; }

    static void Reflect(Fields<RipDiePet>& f) { f.Field("load", &RipDiePet::load); }

private:
    Routine IEAction(ObjectHandle pet);
    void Show(float fraction);

    float m_fill = 0;
};

} // namespace lw
