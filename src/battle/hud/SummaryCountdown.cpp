/*
 * Gives an animated countdown its digits and sounds; without a Text the click still plays.
 */
#include "battle/hud/SummaryCountdown.h"

#include "battle/state/IBattleServices.h"

#include <string>

namespace lw {

void SummaryCountdown::SetNumber(int n) {
    if (Text* t = numberText.Get())
        t->text = std::to_string(n);
    BattleServices().PlaySound("click1");
}

void SummaryCountdown::End() {
    BattleServices().PlaySound("win");
}

} // namespace lw
