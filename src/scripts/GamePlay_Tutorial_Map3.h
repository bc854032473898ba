#pragma once
// The bear's stage lesson (stage 3 of normal mode): the archer who joins
// when the bear falls is moved by the player out of the bush, introduced,
// and made to cast his skill on enemies called for it.
//
// Contract
// - At Start, on stage 3 of normal mode only, unless the stored int
//   "TutorialMap3" is 1 (runs that play the map as a plain stage; the bear
//   and FariosArcher's arrival are not the lesson's and still happen):
//   after the end of the frame,
//   (1) wait until hero slot 2 holds a hero (for ever when nobody comes),
//   0.5 s, the bush shakes and the hero guide's move to the decoration
//   "PosMoveHeroTutorial" (frozen), the bush idles, 3 s, the hero board
//   "BoardIntroduceHero" over the paused battle until it closes, the slot's
//   skill button on; (2) twenty `enemySummon` on random lanes of road 0, 0.4 s
//   apart (one more in the enemy count each, by "lesson"), each kept;
//   5 s; (3) when one of them is still alive, the slot's skill button on,
//   the hero revived at once if dead (1 s), the guided skill onto that
//   enemy and 2 s; when none is, the step is skipped.
// - A missing decoration, bush, guide, board or road skips its part with a
//   log line, and a battle without a second hero slot ends the lesson at
//   once; the hero arrives once per battle, whoever fills the slot.
// - Event log: "tutorial_step" of script "map3" (1 the move, 2 the board,
//   3 the enemies, 4 the skill) and "tutorial_done" at the end.
// Frame loop only.

#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "platform/Templates.h"

#include <vector>

namespace lw {

class GamePlay_Tutorials_HeroGuide;

class GamePlay_Tutorial_Map3 final : public Component {
public:
    static constexpr int kStage = 3;
    static constexpr const char* kSkipKey = "TutorialMap3";
    static constexpr int kHeroSlot = 2;
    static constexpr int kEnemies = 20;
    static constexpr float kEnemyGap = 0.4f;

    EnemyID enemySummon = EnemyID::enemy2;
    std::vector<ObjectHandle> enemies;

    // Whether the lesson plays in this battle (stage, mode and the stored
    // skip flag).
    static bool Applies();

    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorial_Map3>& f) {
        f.Field("enemySummon", &GamePlay_Tutorial_Map3::enemySummon);
    }

private:
    Routine IEAction();
    Routine IEMoveHero(Vector3 goal);
    Routine IESummonEnemies();
    Routine IEUseSkillHero(Vector3 goal);

    Handle<GamePlay_Tutorials_HeroGuide> m_heroHandle;
};

} // namespace lw
