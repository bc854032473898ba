#pragma once
// The menu's tournament button: opens "BoardTournament" from stage 12 on.

#include "shell/LockedBoardButton.h"

namespace lw {

class ButtonTournament final : public LockedBoardButton {
public:
    // The last stage before the tournaments open.
    static constexpr int kGate = 11;

    int gate() const override { return kGate; }
    const char* boardName() const override { return "BoardTournament"; }
    static void Reflect(Fields<ButtonTournament>& f) { ReflectBase(f); }
};

} // namespace lw
