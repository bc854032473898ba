/*
 * Waits for one particular wave call, then runs a single timed routine that moves the camera,
 * plays the vanishing clip and brings the dragon into play. Start hooks the call and m_started
 * keeps the routine from running twice. The camera, the skeleton and the dragon may each be
 * missing; the routine then skips that part and goes on.
 */
#include "scripts/Duck.h"

#include "battle/camera/Camera_View.h"
#include "battle/core/ObjectInit.h"
#include "battle/flow/GamePlay_SpawnEnemies.h"
#include "battle/map/Inviroment.h"
#include "battle/state/GamePlay_Data.h"
#include "platform/EventLog.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "scripts/TutorialBattle.h"
#include "shell/BaseAnimate.h"

namespace lw {

void Duck::Awake() {
    m_animate = Handle<BaseAnimate>(gameObject()->GetComponentInChildren<BaseAnimate>(true));
}

void Duck::Start() {
    // An object set on the map wins over the lookup by name, and an empty name skips the lookup.
    if (!ghidorad.Get() && !ghidoradName.empty())
        ghidorad = ObjectHandle(Inviroment::GetObject(ghidoradName));
    if (BaseAnimate* a = m_animate.Get())
        a->SetAnimation(stateIdle, 0, true);
    if (GamePlay_SpawnEnemies* spawner = GamePlay_SpawnEnemies::Instance())
        spawner->onCallWave.Add<&Duck::OnCallWave>(this);
}

void Duck::OnCallWave() {
    if (m_started || GamePlay_Data::WaveCurrent() != kWave || !gameObject()->activeInHierarchy())
        return;
    m_started = true;
    StartCoroutine(IEDisappear());
}

Routine Duck::IEDisappear() {
    co_await WaitForSeconds{4};
    if (Camera_View::Instance()) {
        Camera_View::ViewIn(transform().position(), 1, 0.8f);
        co_await WaitWhile(&CameraViewMoving);
    }
    co_await WaitForSeconds{2};
    BaseAnimate* a = m_animate.Get();
    TrackEntry* entry = a ? a->SetAnimation(stateDisappear, 0, false) : nullptr;
    // Without an entry the length is 0 and the final wait is 1 s; a clip of 2 s makes it 3 s.
    const float length = entry ? entry->animationDuration() : 0;
    if (GameObject* dragon = ghidorad.Get()) {
        dragon->SetActive(true);
        if (ObjectInit* init = dragon->GetComponent<ObjectInit>())
            init->Init();
    } else {
        LW_LOG_WARN("the duck has no dragon to bring into play");
    }
    EventLog::Record("duck_vanished", {{"wave", GamePlay_Data::WaveCurrent()}, {"dragon", ghidorad.Get() != nullptr}});
    co_await WaitForSeconds{length + 1};
    if (Camera_View::Instance())
        Camera_View::ViewOut(Vector3{0, 0, 0}, 1);
    gameObject()->SetActive(false);
}

} // namespace lw
