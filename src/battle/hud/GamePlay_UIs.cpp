#include "battle/hud/GamePlay_UIs.h"

#include "battle/state/GamePlay_Data.h"
#include "battle/state/IBattleServices.h"
#include "battle/state/WaveObject.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace lw {
namespace {
Handle<GamePlay_UIs> g_instance;
} // namespace

GamePlay_UIs* GamePlay_UIs::Instance() {
    return g_instance.Get();
}

void GamePlay_UIs::Awake() {
    g_instance = Handle<GamePlay_UIs>(this);
}

void GamePlay_UIs::OnDestroy() {
    // The handle reads null by now; clearing it keeps it from aliasing a
    // slot of a later engine.
    if (!g_instance)
        g_instance.Reset();
}

void GamePlay_UIs::SetActiveUI(bool value) {
    if (Animator* a = uiAnim.Get())
        a->Play(value ? "show" : "hide");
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
