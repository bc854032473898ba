#pragma once
// The root of the battle HUD: its show and hide animation, the wave banner,
// the kill-the-boss notice and the in-battle settings board.
//
// Contract
// - Instance is the battle's HUD root from its Awake until it is destroyed.
// - ActiveUI plays "show" or "hide" on uiAnim (when set) and remembers the
//   value; the HUD starts shown.
// - ActiveWave switches the wave banner on for the wave just called (a
//   banner already shown is rewritten); the banner (WaveObject) reads the
//   wave and the number of waves from GamePlay_Data.
// - Missing scene parts (no banner, notice or animator) are skipped.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Templates.h"
#include "platform/anim/Animator.h"

namespace lw {

class GameObject;

class GamePlay_UIs final : public Component {
public:
    static GamePlay_UIs* Instance();

    ObjectHandle waveObj;
    ObjectHandle notifyKillBoss;
    Handle<Animator> uiAnim;

    bool ActiveUI() const { return m_activeUI; }
    void SetActiveUI(bool value);
    void OpenBoardSettings(bool open);
    void ActiveWave();
    void ActiveNotifyKillBoss();

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<GamePlay_UIs>& f) {
        f.Field("waveObj", &GamePlay_UIs::waveObj)
            .Field("notifyKillBoss", &GamePlay_UIs::notifyKillBoss)
            .Field("uiAnim", &GamePlay_UIs::uiAnim);
    }

private:
    bool m_activeUI = true;
};

} // namespace lw
