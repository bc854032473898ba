/*
 * Sends the marker through the PointerMove on its own object: Awake finds or adds that component,
 * and Hint hands it a scaling callback and an arrival callback, so Awake must have run first.
 */
#include "shell/HintBoard.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "shell/Extensions.h"

namespace lw {

void HintBoard::Awake() {
    PointerMove* move = gameObject()->GetComponent<PointerMove>();
    if (!move)
        move = gameObject()->AddComponent<PointerMove>();
    m_pointerMove = Handle<PointerMove>(move);
}

void HintBoard::Hint(GameObject* posHint) {
    PointerMove* move = m_pointerMove.Get();
    if (!LW_CHECK(move != nullptr) || !LW_CHECK(posHint != nullptr))
        return;
    // Both callbacks hold this handle and resolve it when called, so they do nothing once it no
    // longer gives an object.
    ObjectHandle self(gameObject());
    move->progress = [self](float p) {
        if (GameObject* o = self.Get()) {
            float s = (1 - p) * 5 + 1;
            o->transform().SetLocalScale({s, s, s});
        }
    };
    move->SetPoint(posHint->transform().position(), [self] {
        if (GameObject* o = self.Get()) {
            o->transform().SetLocalScale({1, 1, 1});
            Extensions::SetOff(o, kOffSeconds);
        }
    });
}

} // namespace lw
