#pragma once
// The story ally's arrival, started by whoever brings the ally in (the
// enemy captain's fall places a pooled ally and calls Init):
//  1. `stateApear` loops on track 2 and ends after kGreetings loops, with
//     "dylan_congratulation" and "dylan_voice3";
//  2. the battle opens the board "BoardIntroduceDylan" (paused while it is
//     open), "dylan_voice3" plays again, and the arrival waits until the
//     board's object is no longer active; a battle that holds no such board
//     goes on at once;
//  3. the ally is spawned (ObjectInit::Init): only from here does it fight;
//  4. the battle's guided walk takes it to (6, 0.5) (MoveHero, paused while
//     the hint shows) and the arrival ends when the walk does.
// The routine belongs to this component and ends with its object.

#include "battle/core/IArrival.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class BaseAnimate;
class ObjectInit;

class DylanAlly_Apear : public Component, public IArrival {
public:
    static constexpr const char* kBoard = "BoardIntroduceDylan";
    static constexpr int kGreetings = 9;
    static constexpr Vector3 kGoal{6, 0.5f, 0.5f};

    std::string stateApear;
    Handle<BaseAnimate> animate;
    Handle<ObjectInit> init;

    void Init();
    void Arrive() override { Init(); }
    // True from Init until the guided walk has ended.
    bool arriving() const { return m_arriving; }

    void Awake() override;
    void OnDisable() override { m_arriving = false; }

    static void Reflect(Fields<DylanAlly_Apear>& f) { f.Field("stateApear", &DylanAlly_Apear::stateApear); }

private:
    Routine IEInit();
    bool m_arriving = false;
};

} // namespace lw
