#pragma once
// A short scene at the start of stage 7 in normal mode: a turret stands
// ready on the first tower point, the stage's dragon speaks to the player,
// and once the player has read it the dragon flies away and the battle's
// waves may be called.
//
// Contract
// - It sits on the stage-7 map. At Start, when GameSetup's mode is normal
//   and its stage 7 (any difficulty) and the stored flag kSkipKey is not
//   set, it runs IEAction once, with "tutorial_step" {"script": "map7",
//   "step"} at each step and "tutorial_done" at the end; otherwise it does
//   nothing (the flag is only ever set from outside, for scripted runs; the
//   scene itself stores nothing).
// - IEAction: 1 the end of the frame; 2 a turret built on "TowerPoint (1)"
//   without cost (TowerPoint::Build, which refuses a full point; logged),
//   recorded as "tower_built" with gold 0,
//   and canCallWave false; 3 the dragon's bubble with "dragon_talk_waitAtMap10",
//   until the player dismisses it, game time running; 4 canCallWave true and
//   the stage's dragon escapes (GhidoradEscape). A missing point, dragon or
//   bubble is logged and its part skipped; the waves are always released.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

namespace lw {

class GamePlay_Tutorials_CharacterHandle;

class GamePlay_Tutorials_Map7 final : public Component {
public:
    static constexpr const char* kScript = "map7";
    static constexpr const char* kSkipKey = "TutorialMap7";
    static constexpr const char* kPoint = "TowerPoint (1)";
    static constexpr const char* kText = "dragon_talk_waitAtMap10";

    Handle<GamePlay_Tutorials_CharacterHandle> characterHandle;

    static bool Applies();

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorials_Map7>&) {}

private:
    Routine IEAction();
};

} // namespace lw
