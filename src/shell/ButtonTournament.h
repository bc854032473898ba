#pragma once
// The menu's tournament button: opens "BoardTournament" from stage 12 on.

#include "shell/LockedBoardButton.h"

namespace lw {

class ButtonTournament final : public LockedBoardButton {
public:
    int gate() const override { return 11; }
    const char* boardName() const override { return "BoardTournament"; }
    static void Reflect(Fields<ButtonTournament>& f) { ReflectBase(f); }
};

} // namespace lw
