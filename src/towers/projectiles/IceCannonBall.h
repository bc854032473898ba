#pragma once
// The ice ball an enemy makes from a falling shell it catches: it freezes
// where the shell was, drops to the ground point under it and breaks. It
// hurts nobody.
//
// Drop(point), a routine: plays stateAction (cross-fade 0.2) and "freeze";
// after 1 s of game time flies straight (its PointerMove) to the point;
// there plays stateBroken (cross-fade 0.2). It does not switch itself off:
// its template ends it (a timed effect).
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "shell/ClipAnimator.h"
#include "shell/PointerMove.h"

#include <string>

namespace lw {

class IceCannonBall final : public Component {
public:
    static constexpr float kFreezeTime = 1;
    static constexpr float kFade = 0.2f;

    std::string stateAction = "action";
    std::string stateBroken = "broken";
    Handle<ClipAnimator> clipAnimator;
    Handle<PointerMove> pointerMove;

    void Drop(Vector3 point);
    // True from the landing on.
    bool broken() const { return m_broken; }

    void Awake() override;

    static void Reflect(Fields<IceCannonBall>& f) {
        f.Field("stateAction", &IceCannonBall::stateAction)
            .Field("stateBroken", &IceCannonBall::stateBroken)
            .Field("pointerMove", &IceCannonBall::pointerMove);
    }

private:
    Routine IEDrop(Vector3 point);

    bool m_arrived = false;
    bool m_broken = false;
};

} // namespace lw
