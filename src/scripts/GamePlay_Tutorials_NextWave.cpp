/*
 * Holds the battle still and points the hand at an active wave-call indicator: the public method
 * passes its Hand handle to a static routine, which has no early exit between freezing the battle
 * and releasing it.
 */
#include "scripts/GamePlay_Tutorials_NextWave.h"

#include "battle/camera/Camera_View.h"
#include "battle/flow/Direct.h"
#include "battle/flow/DirectManager.h"
#include "platform/GameObject.h"
#include "scripts/TutorialBattle.h"
#include "shell/PhaseInput.h"

namespace lw {

namespace {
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
    FreezeBattle(true);
    co_await WaitEndOfFrame{};
    Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
    co_await WaitWhile(&CameraViewMoving);
    GameObject* at = target.Get();
    if (Hand* h = hand.Get(); h && at)
        h->Hint("ui", at->transform().position(), at->Path());
    // With force true a touch is ignored, and only the indicators going away or a lost hand ends
    // the wait; with force false the first touch is enough.
    co_await WaitUntil(
        [force, &hand] { return !hand.Get() || !DirectManager::IsAction() || (!force && PhaseInput::IsTouchDown()); });
    if (Hand* h = hand.Get())
        h->TurnOff();
    FreezeBattle(false);
}

} // namespace lw
