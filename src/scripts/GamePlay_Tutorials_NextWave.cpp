#include "scripts/GamePlay_Tutorials_NextWave.h"

#include "battle/camera/Camera_View.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectManager.h"
#include "battle/state/GamePlay_State.h"
#include "platform/GameObject.h"
#include "shell/PhaseInput.h"

namespace lw {

namespace {
void NextWaveFreeze(bool frozen) {
    if (GamePlay_State* s = GamePlay_State::Instance())
        s->SetIsTutorial(frozen);
}

Direct* NextWaveIndicator() {
    const DirectManager* m = DirectManager::Instance();
    if (!m)
        return nullptr;
    for (const Handle<Direct>& h : m->directObjs)
        if (Direct* d = h.Get(); d && d->gameObject()->activeInHierarchy())
            return d;
    return nullptr;
}
} // namespace

Routine GamePlay_Tutorials_NextWave::NextWave(bool force) {
    return IENextWave(hand, force);
}

Routine GamePlay_Tutorials_NextWave::IENextWave(Handle<Hand> hand, bool force) {
    co_await WaitUntil(&DirectManager::IsAction);
    Direct* indicator = NextWaveIndicator();
    if (!indicator)
        co_return;
    ObjectHandle target(indicator->gameObject());
    NextWaveFreeze(true);
    co_await WaitEndOfFrame{};
    Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
    co_await WaitWhile([] {
        const Camera_View* v = Camera_View::Instance();
        return v && v->activate();
    });
    GameObject* at = target.Get();
    if (Hand* h = hand.Get(); h && at)
        h->Hint("ui", at->transform().position(), at->Path());
    co_await WaitUntil(
        [force, &hand] { return !hand.Get() || !DirectManager::IsAction() || (!force && PhaseInput::IsTouchDown()); });
    if (Hand* h = hand.Get())
        h->TurnOff();
    NextWaveFreeze(false);
}

} // namespace lw
