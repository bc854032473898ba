/*
 * Puts every component type of the platform, the shell, the scenes and the gameplay areas on
 * record in one call. Here that serves the content check, which makes the call before it reads a
 * pack.
 */
#include "app/GameComponents.h"

#include "allies/AllyComponents.h"
#include "battle/BattleComponents.h"
#include "enemies/EnemyComponents.h"
#include "gimmicks/GimmickComponents.h"
#include "meta/MetaComponents.h"
#include "platform/Templates.h"
#include "scripts/ScriptComponents.h"
#include "shell/GameScenes.h"
#include "shell/ShellComponents.h"
#include "towers/TowerComponents.h"

namespace lw {

void RegisterGameComponents() {
    RegisterPlatformComponents();
    RegisterShellComponents();
    RegisterGameSceneComponents();
    RegisterBattleComponents();
    RegisterTowerComponents();
    RegisterEnemyComponents();
    RegisterAllyComponents();
    RegisterGimmickComponents();
    RegisterMetaComponents();
    RegisterScriptComponents();
}

} // namespace lw
