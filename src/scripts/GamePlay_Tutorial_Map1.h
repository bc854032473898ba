#pragma once
// The first battle as a lesson: on stage 1 of normal mode the whole battle
// is one scripted sequence. It holds the battle's flow (no wave is offered
// and the battle is not won until the script lets it), lets the ship land
// Andor and the musketeers, teaches moving the hero, building an archer and
// a wizard and stacking a trooper, calling waves and casting Andor's skill,
// and stages the dragon, which breathes fire, smashes, slows time, is struck
// by the skill, speaks and flies away. Only then may the battle end.
//
// Contract
// - It sits on the stage-1 map. At Awake it takes the lesson pieces (hero,
//   tower and wave handles, the bubbles) from the HUD's "Tutorial" object,
//   which it puts there (from the "scripts/Tutorial" template) when the HUD
//   has none.
// - At Start, when GameSetup's mode is normal and its stage 1 and the
//   stored flag kSkipKey is not set, it runs IEAction once; otherwise it
//   leaves canCallWave and canEndGame alone, and the map's set pieces of
//   the lesson (setPieces: the ship, the squad, the dragon) are switched
//   off at Awake, so that the map plays as a plain stage. It stores
//   nothing; the flag is only ever set from outside (scripted runs).
// - IEAction, with "tutorial_step" {"script": "map1", "step"} recorded at
//   each numbered step and "tutorial_done" {"script": "map1"} at its end:
//   2 every point hidden, canCallWave and canEndGame false, the dragon runs
//     back to its post; waits for the squad to land;
//   3 guided hero move to "PosMoveHeroTutorial1";
//   4 squad deployed, dragon hidden, points shown and locked; 3 s;
//   5-7 points open; guided builds: an archer on "TowerPoint (1)", a wizard
//     on "TowerPoint (2)", a trooper stacked on it;
//   8 the squad takes orders; canCallWave true; the forced wave hint;
//   9 canCallWave false; waits for an empty map;
//   10 canCallWave true; the forced wave hint;
//   11 the dragon's first fire attack; 12 canCallWave false; 10 s;
//   13 guided hero move to "PosMoveHeroTutorial2"; 14 waits for an empty map;
//   15 the dragon lands and smashes;
//   16 Andor walks to "PosMoveHeroTutorial3"; canCallWave true for good;
//     the forced wave hint while waves are left;
//   17 a fire breath; 1 s; 18 smash; 19 1 s; 20 smash;
//   21 the slow-motion breath; 22 Andor's skill button on and the guided
//     skill on "PosMoveHeroTutorial4"; 23 waits for the dragon to be struck;
//   24 the dragon's hit; 25 game time frozen while the dragon says
//     "dragon_talk_endMap1"; 26 released; the dragon escapes;
//   27 canEndGame true.
//   All pauses of whole seconds run in game time.
// - A guided hero step waits (at most kHeroWait s of game time) for hero
//   slot 1 to hold a hero, revives a fallen hero at once (1 s more), then
//   runs the hero handle; the move waits 2 s after it.
// - A missing named object, squad, slot or piece skips what needs it with a
//   log line; the sequence goes on, so the battle is never left frozen or
//   unwinnable by it.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <string_view>
#include <vector>

namespace lw {

class GamePlay_Tutorials_CharacterHandle;
class GamePlay_Tutorials_HeroGuide;
class GamePlay_Tutorials_NextWave;
class GamePlay_Tutorials_TowerHandle;
class Ghidorad;

class GamePlay_Tutorial_Map1 final : public Component {
public:
    static constexpr const char* kScript = "map1";
    static constexpr const char* kSkipKey = "TutorialMap1";
    static constexpr const char* kDragonText = "dragon_talk_endMap1";
    static constexpr float kHeroWait = 30;
    static constexpr float kHeroPoll = 0.1f;

    Handle<GamePlay_Tutorials_HeroGuide> heroHandle;
    Handle<GamePlay_Tutorials_TowerHandle> towerHandle;
    Handle<GamePlay_Tutorials_NextWave> nextWave;
    Handle<GamePlay_Tutorials_CharacterHandle> characterHandle;
    std::vector<ObjectHandle> setPieces;

    // Whether the lesson runs in this battle.
    static bool Applies();
    void MoveHero(Vector3 goal);

    void Awake() override;
    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorial_Map1>& f) { f.Field("setPieces", &GamePlay_Tutorial_Map1::setPieces); }

private:
    Routine IEAction();
    // Until hero slot 1 holds a hero, at most kHeroWait s of game time.
    Routine IEWaitForHero();
    Routine IEMoveHero(Vector3 goal);
    Routine IEUseSkillHero(Vector3 goal);
    Routine IENextWave();
    // Waits for a routine running on the dragon; nothing without one.
    Routine IEDragon(RoutineHandle running);
    static void Step(int step);

    Handle<Ghidorad> m_dragon;
};

} // namespace lw
