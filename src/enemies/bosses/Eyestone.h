#pragma once
// The Eyestone's body: the boss's root object on its stage map. It sleeps
// until its wave, rises, and then lets one ready part attack at a time.
//
// Contract
// - Awake finds the shared skeleton (animate), every EyestoneElement below
//   the body in hierarchy order (elements) and the body's PointerMove.
// - Start loops stateIdleHide on track 0 and listens to the wave-changed
//   signal; the wave `waveAction` (from 1) wakes it, once.
// - IEAction: "eyestone_appear"; stateAppear once on track 0, waited for;
//   stateIdle looping; the object's spawn fan-out (every part at full hp,
//   the head counts the boss); "boss_phase" "woke"; a random 10 to 15 s.
//   Then endlessly: among the parts whose CanAction holds, in list order,
//   one at a uniform index is logged ("boss_action") and its Action run to
//   its end, then a random 10 to 15 s; with none ready, 1 s and again.
// - MoveDown sends the body in a straight line to kMoveDownPoint.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string>
#include <vector>

namespace lw {

class BaseAnimate;
class EyestoneElement;
class PointerMove;

class Eyestone final : public Component {
public:
    static constexpr float kWaitMin = 10;
    static constexpr float kWaitMax = 15;
    static constexpr float kRetry = 1;
    static constexpr Vector3 kMoveDownPoint{0, 0, -1.3f};

    std::string stateIdleHide;
    std::string stateAppear;
    std::string stateIdle;
    int waveAction = 1;
    Handle<BaseAnimate> animate;
    std::vector<Handle<EyestoneElement>> elements;
    Handle<PointerMove> pointerMove;

    bool woke() const { return m_woke; }
    void MoveDown();
    void OnWaveChanged(int waveCurrent, int maxWave);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<Eyestone>& f) {
        f.Field("stateIdleHide", &Eyestone::stateIdleHide)
            .Field("stateAppear", &Eyestone::stateAppear)
            .Field("stateIdle", &Eyestone::stateIdle)
            .Field("waveAction", &Eyestone::waveAction);
    }

private:
    Routine IEAction();
    // The parts ready to act now, in list order (kept between picks).
    std::vector<EyestoneElement*> m_ready;
    bool m_woke = false;
};

} // namespace lw
