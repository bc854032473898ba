#pragma once
// The lessons' tower steps on a named tower point: a free tower at a given
// level, and a guided upgrade that points the player at the tower's button
// (and its branch button) with the hand while every other point is locked.
//
// Contract
// - Build(towerID, point): when towerID is among the battle's towers and the
//   point holds fewer than two towers, locks every point but this one,
//   zooms onto it, adds the kind's build price to the gold (the ring takes
//   it back) and taps on the point until the build ring opens; on a point
//   with one tower it first taps on the upgrade ring's add-tower button
//   (after 1 s of game time), the only button that answers. Then it locks
//   the build ring to the kind's button, taps on it (after 1 s) until the
//   point holds one more tower, closes the ring and, 1.5 s later, opens
//   every point. At the end both rings are unlocked and closed. A kind the
//   battle does not use gives an empty routine; a full point ends at once;
//   a point or button gone meanwhile ends the step with everything open
//   (logged).
// - BuildImediate(towerID, point, level): when towerID is among the
//   battle's towers (GameSetup::towersUsed) and the point holds fewer than
//   two towers, builds the kind on the point without cost, waits for the
//   build and the end of that frame and sets the tower to (level, 0, 0). No
//   hint, lock or gold change. Otherwise the routine is empty (a caller
//   awaiting it goes on at once). Ends early, with a log line, when the
//   point or the tower goes meanwhile.
// - Upgrade(towerIndex, branch, point): towerIndex 1 is the stack's bottom
//   tower, 2 the top; branch 0 the next plain level, 1 or 2 the next step
//   on that branch. Zooms onto the point, locks every other point and taps
//   on it until the upgrade ring opens; then adds the step's price to the
//   gold (the ring takes it back), locks the ring to the tower's button
//   (after 1 s of game time) and taps on it until the tower reaches the
//   step's level, through the branch button for a branch (shown after the
//   tower's button opens the choices, 1 s later); whenever the branch
//   buttons are hidden again (a second tap on the tower's button) the hand
//   and the lock go back to the tower's button. At the end the hand is
//   off, the ring unlocked and closed, and the other points stay locked
//   for the calling script. A point without a tower at the first step, or
//   a point, tower or button gone meanwhile, ends the step with the hand
//   off, the ring unlocked and every point open (logged).
// - At Start the pan and zoom get the conditions "the upgrade ring is not
//   locked to its point" and "the build ring is not locked to its point",
//   and the pan's edge slide joins both to any earlier condition.
// - The waits of whole seconds run in game time; the hand and the camera
//   moves run in real time. Frame loop only.

#include "data/TowerID.h"
#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/Hand.h"

namespace lw {

class TowerPoint;

class GamePlay_Tutorials_TowerHandle final : public Component {
public:
    static constexpr float kZoom = 0.8f;

    Handle<Hand> hand;

    Routine Build(TowerID towerID, TowerPoint* towerPoint);
    Routine BuildImediate(TowerID towerID, TowerPoint* towerPoint, int level);
    Routine Upgrade(int towerIndex, int branch, TowerPoint* towerPoint);

    void Start() override;

    static void Reflect(Fields<GamePlay_Tutorials_TowerHandle>& f) {
        f.Field("hand", &GamePlay_Tutorials_TowerHandle::hand);
    }

private:
    static Routine IEBuild(Handle<Hand> hand, TowerID towerID, Handle<TowerPoint> point);
    static Routine IEBuildImediate(TowerID towerID, Handle<TowerPoint> point, int level);
    static Routine IEUpgrade(Handle<Hand> hand, int towerIndex, int branch, Handle<TowerPoint> point);
};

} // namespace lw
