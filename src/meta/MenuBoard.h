#pragma once
// The base of the menu's small boards: opening and closing do nothing unless
// a board says otherwise, and Close (a board's close button) closes the
// board through the menu's registry by its object name. MenuObject(name):
// the object of that name beside the registry on the menu's canvas (a menu
// button), or null.

#include "platform/Component.h"
#include "shell/IBoard.h"

#include <string_view>

namespace lw {

class MenuBoard : public Component, public IBoard {
public:
    void OnBegin() override {}
    void OnClose() override {}
    void Close();
    GameObject* MenuObject(std::string_view name) const;
};

} // namespace lw
