#pragma once
// The battle scene's content: what "GamePlay" instantiates.
//
// Build makes, in the scene being built: the map camera ("main") and the
// HUD camera ("ui") when the scene has none yet, and the battle root from
// the template "battle/GamePlay" (state, HUD root, controller, counters,
// spawner, map loader, music, pool, board registry, the HUD placeholder
// with the wave-call indicators); the root's map loader puts the stage map
// of GameSetup into the scene. The map camera is then put under the battle
// camera's rig (Camera_Movement) and fitted to the screen (CameraFit), and
// both cameras are registered by id (CameraManager).
//
// Register makes "GamePlay" the battle: the shell's cameras, the battle
// root, the shell's popups and loading overlay, in that order (a shell part
// whose template is absent is skipped). It replaces the shell's placeholder
// of the battle screen.

namespace lw {

class GameObject;

class BattleScene {
public:
    static constexpr const char* kSceneName = "GamePlay";
    static constexpr const char* kTemplate = "battle/GamePlay";

    // The battle root, or null when its template did not load.
    static GameObject* Build();
    static void Register();
};

} // namespace lw
