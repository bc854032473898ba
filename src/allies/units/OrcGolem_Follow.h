#pragma once
// On an orc golem: it follows its golem. Each point the golem's motor
// reports (onMoveTo: the point it heads for, then its new stand point)
// orders the orc golem, kDelay (0.5) s later, to that point + `offset`;
// every report makes its own order, a later one does not cancel a pending
// one. The orc golem's despawn stops listening to the golem.
// The routines belong to this component.

#include "battle/core/IObjectDestroy.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Signal.h"
#include "platform/Templates.h"

namespace lw {

class Ally_Motor;

class OrcGolem_Follow : public Component, public IObjectDestroy {
public:
    static constexpr float kDelay = 0.5f;

    Vector3 offset{1, -0.5f, 0};
    ObjectHandle target;

    void SetTarget(GameObject* golem);
    void SetPosition(Vector3 position);
    void OnDestroyObject() override;

    static void Reflect(Fields<OrcGolem_Follow>& f) { f.Field("offset", &OrcGolem_Follow::offset); }

private:
    Routine IEFollow(Vector3 position);
    void Unsubscribe();

    Handle<Ally_Motor> m_golemMotor;
    Signal<Vector3>::Id m_subscription = 0;
};

} // namespace lw
