/*
 * Carries a pool's settings to the landing point and hands them over when the mover calls back.
 */
#include "towers/projectiles/AxitBall.h"

#include "platform/GameObject.h"
#include "shell/Extensions.h"
#include "towers/projectiles/Axit.h"
#include "towers/projectiles/ProjectileSources.h"

namespace lw {

void AxitBall::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void AxitBall::Fire(Vector3 point) {
    if (GameObject* look = ballObj.Get())
        look->SetActive(true);
    PointerMove* move = pointerMove.Get();
    // Without a mover the pool opens where the ball stands, not at the point.
    if (!move) {
        OnArrived();
        return;
    }
    move->SetPoint(point, [this] { OnArrived(); });
}

void AxitBall::OnArrived() {
    GameObject* o = ProjectileSources::Spawn(axitSource, transform().position());
    if (Axit* pool = o ? o->GetComponent<Axit>() : nullptr) {
        pool->damager = damager;
        pool->layerOpponent = layerOpponent;
        // A pooled pool may still hold an earlier user's filter; empty means no filter. Action
        // comes last because its loop reads these fields.
        pool->TypeTargets.clear();
        pool->Action(timeAxit);
    } else if (o) {
        // Without an Axit nothing else here would switch this object off.
        o->SetActive(false);
    }
    if (GameObject* look = ballObj.Get())
        look->SetActive(false);
    Extensions::SetOff(gameObject(), kOffTime);
}

} // namespace lw
