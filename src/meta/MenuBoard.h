#pragma once
// The base of the menu's small boards: opening and closing do nothing unless
// a board says otherwise, and Close (a board's close button) closes the
// board through the menu's registry by its object name.

#include "platform/Component.h"
#include "shell/IBoard.h"

namespace lw {

class MenuBoard : public Component, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
    void Close();
};

} // namespace lw
