#pragma once
// The arc flight of the shells and arc rockets on their ParabolMove: to a
// target's own transform (the arc follows it and lands on it) or to a fixed
// point, the shot's nose (its sprite's start direction) turned along the arc
// at every step, and the shot's landing member `Land` called on landing.
// A missing target or mover switches the shot off and answers false.
// Arming the mover allocates nothing (the callbacks capture a pointer and a
// direction).

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "shell/Extensions.h"
#include "shell/ParabolMove.h"

namespace lw {

class ArcFlight {
public:
    template <auto Land, class Shot>
    static bool ToTarget(Shot* shot, ParabolMove* move, GameObject* target, Vector2 nose) {
        if (!target || target->IsDestroyed() || !LW_CHECK(move != nullptr)) {
            shot->gameObject()->SetActive(false);
            return false;
        }
        GameObject* o = shot->gameObject();
        move->SetTarget(
            target, [o, nose](Vector3 next) { Extensions::LookAt(o, nose, next); }, [shot] { (shot->*Land)(); });
        return true;
    }

    template <auto Land, class Shot> static bool ToPoint(Shot* shot, ParabolMove* move, Vector3 point, Vector2 nose) {
        if (!LW_CHECK(move != nullptr)) {
            shot->gameObject()->SetActive(false);
            return false;
        }
        GameObject* o = shot->gameObject();
        move->SetDestination(
            point, [o, nose](Vector3 next) { Extensions::LookAt(o, nose, next); }, [shot] { (shot->*Land)(); });
        return true;
    }
};

} // namespace lw
