#pragma once
// The Verman's ghost lesson of stage 6: once a Verman has died, the camera
// shows its ghost until the player claims it (or it fades), and at the
// fifth wave the hell-fire item the ghost gave is dragged from the item bar
// onto a tower point as the tagged Verman nears it.
//
// Contract
// - While it lives it is the installed GamePlay_Tutorials_Map6 (Awake to
//   OnDestroy). `hand` defaults to the hand of the battle's lesson pieces.
// - Hint(position, until): the lesson runs once per battle; later hints
//   (more Vermans dying, also while it runs) are ignored.
// - The lesson, in game time unless said: 1 s; a zoom onto the position
//   (speed 1, size × 0.8); frozen, a tap hint on it until `until` holds;
//   hand off, time released, the camera back; then until wave 5 has been
//   called; until a tagged `enemy10` is out (Enemy_Tag); until it is within
//   2 of `pointName` or no longer alive; a free turret on that point when
//   it holds none (until built); frozen again, the item bar held and shown,
//   2 s of real time; one bonus use of the hell-fire entry and a drag hint
//   from it to the point until the entry is used; hand off, time released
//   (the bar stays held). Without the hell-fire entry (the ghost faded
//   unclaimed) or without the point, the item part is skipped with a log
//   line and the freeze released.
// - Event log: "tutorial_step" of script "map6" (1 the ghost, 2 the
//   tagged Verman, 3 the item) and "tutorial_done".
// Frame loop only.

#include "battle/flow/GamePlay_Tutorials_Map6.h"
#include "data/EnemyID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/Hand.h"

#include <functional>
#include <string>

namespace lw {

class GamePlay_Tutorials_Map6Guide final : public Component, public GamePlay_Tutorials_Map6 {
public:
    static constexpr float kNear = 2;
    static constexpr int kWave = 4;

    Handle<Hand> hand;
    std::string pointName = "TowerPoint (7)";
    EnemyID enemyTagged = EnemyID::enemy10;

    void Hint(Vector3 position, std::function<bool()> until) override;
    bool started() const { return m_started; }

    void Awake() override;
    void OnDestroy() override;

    static void Reflect(Fields<GamePlay_Tutorials_Map6Guide>& f) {
        f.Field("hand", &GamePlay_Tutorials_Map6Guide::hand)
            .Field("pointName", &GamePlay_Tutorials_Map6Guide::pointName)
            .Field("enemyTagged", &GamePlay_Tutorials_Map6Guide::enemyTagged);
    }

private:
    Routine IEHint(Vector3 position, std::function<bool()> until);
    Routine IEItem();

    bool m_started = false;
};

} // namespace lw
