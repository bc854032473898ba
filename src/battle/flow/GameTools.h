#pragma once
// The hidden developer panel of the battle: five quick presses (each within
// 0.2 s of real time of the one before) open it; it wins, loses, or gives
// or takes 1,000 gold. It grants wins with their rewards, so it exists only
// in developer builds (without NDEBUG): a release build has no such
// component, and RegisterBattleComponents does not list it there.
//
// The engine has no immediate-mode GUI yet, so the panel's buttons are the
// operations below; `activate` tells whether the panel is open.

#ifndef NDEBUG

#include "platform/Component.h"
#include "platform/Templates.h"

namespace lw {

class GameTools final : public Component {
public:
    bool activate = false;
    double timeClick = 0;
    int clickCount = 0;

    // One press of the primary pointer at real time `now`.
    void Press(double now);
    void Win();
    void Lose();
    void AddGold();
    void SubGold();
    void Close() { activate = false; }

    void Update() override;
};

} // namespace lw

#endif
