/*
 * Gives the battle one HUD root that other code reaches through Instance. Awake registers it and
 * OnDestroy clears it, so callers have to handle null outside that span.
 */
#include "battle/hud/GamePlay_UIs.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "battle/state/WaveObject.h"
#include "platform/GameObject.h"
#include "platform/SceneInstance.h"
#include "platform/anim/Animator.h"

namespace lw {

GamePlay_UIs* GamePlay_UIs::Instance() {
    return SceneInstance<GamePlay_UIs>::Get();
}

void GamePlay_UIs::Awake() {
    SceneInstance<GamePlay_UIs>::Set(this);
}

void GamePlay_UIs::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    SceneInstance<GamePlay_UIs>::Clear(this);
}

void GamePlay_UIs::SetActiveUI(bool value) {
    if (Animator* a = uiAnim.Get())
        a->Play(value ? "show" : "hide");
    // Remembered even without an animator, so ActiveUI reports the last request rather than what
    // is drawn.
    m_activeUI = value;
}

void GamePlay_UIs::OpenBoardSettings(bool open) {
    if (open)
        BattleServices().OpenAndReturnBoard("BoardSettings");
    else
        BattleServices().CloseBoard("BoardSettings");
}

void GamePlay_UIs::ActiveWave() {
    GameObject* o = waveObj.Get();
    if (!o)
        return;
    // This test must come before SetActive(true), after which a newly opened banner could not be
    // told from one already showing.
    if (o->activeSelf())
        if (WaveObject* banner = o->GetComponent<WaveObject>())
            banner->SetWave(GamePlay_Data::WaveCurrent(), GamePlay_Data::MaxWave());
    o->SetActive(true);
}

void GamePlay_UIs::ActiveNotifyKillBoss() {
    if (GameObject* o = notifyKillBoss.Get())
        o->SetActive(true);
}

} // namespace lw
