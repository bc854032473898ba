#include "towers/projectiles/ArrowPointerStraight.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"

namespace lw {

void ArrowPointerStraight::Awake() {
    if (!pointerMove)
        pointerMove = Handle<PointerMove>(gameObject()->GetComponent<PointerMove>());
}

void ArrowPointerStraight::Fly(Vector3 point) {
    PointerMove* move = pointerMove.Get();
    if (!LW_CHECK(move != nullptr)) {
        OnArrived();
        return;
    }
    Extensions::LookAt(gameObject(), {1, 0}, point);
    move->SetPoint(point, [this] { OnArrived(); });
}

} // namespace lw
