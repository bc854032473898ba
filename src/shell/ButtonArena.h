#pragma once
// The menu's arena button: opens "BoardArena" from stage 16 on.

#include "shell/LockedBoardButton.h"

namespace lw {

class ButtonArena final : public LockedBoardButton {
public:
    int gate() const override { return 15; }
    const char* boardName() const override { return "BoardArena"; }
    static void Reflect(Fields<ButtonArena>& f) { ReflectBase(f); }
};

} // namespace lw
