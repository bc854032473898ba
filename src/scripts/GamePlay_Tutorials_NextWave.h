#pragma once
// The lessons' wave call: freezes the battle and points at a wave-call
// indicator until the player calls the wave (or, unforced, touches anywhere).
//
// Contract
// - NextWave(force) is a routine the caller awaits. It waits for the
//   indicators (DirectManager::IsAction), takes the first active one (none:
//   ends at once, game time untouched), freezes game time, zooms back out
//   to the whole map and taps on the indicator. It ends when the wave is
//   called (the indicators are gone) or, with force false, at the first new
//   touch anywhere; then the hand is off and game time released. The
//   indicator's countdown stands still meanwhile; it pays its own bonus.
// - A battle whose indicators never show waits for ever; the hand or the
//   battle state gone meanwhile ends the step, releasing what it held.
// Frame loop only.

#include "platform/Component.h"
#include "platform/Handle.h"
#include "platform/Routine.h"
#include "platform/Templates.h"
#include "scripts/Hand.h"

namespace lw {

class GamePlay_Tutorials_NextWave final : public Component {
public:
    Handle<Hand> hand;

    Routine NextWave(bool force);

    static void Reflect(Fields<GamePlay_Tutorials_NextWave>& f) { f.Field("hand", &GamePlay_Tutorials_NextWave::hand); }

private:
    static Routine IENextWave(Handle<Hand> hand, bool force);
};

} // namespace lw
