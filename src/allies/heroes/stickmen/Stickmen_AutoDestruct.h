#pragma once
// The timed life of a shadow: at every spawn, timeLife seconds later, the
// shadow is despawned when it is still alive. A shadow killed earlier dies
// by its own death handling; a despawn ends the count.

#include "battle/core/IObjectInit.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class Base_Healthy;
class ObjectInit;

class Stickmen_AutoDestruct : public Component, public IObjectInit {
public:
    // Set by the caller before the spawn.
    float timeLife = 0;
    Handle<Base_Healthy> healthy;
    Handle<ObjectInit> objectInit;

    void Init() override;
    void Awake() override;

    static void Reflect(Fields<Stickmen_AutoDestruct>& f) { f.Field("timeLife", &Stickmen_AutoDestruct::timeLife); }

private:
    Routine IELife();
};

} // namespace lw
