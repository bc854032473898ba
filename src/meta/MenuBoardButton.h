#pragma once
// A menu button that opens one board of the menu's registry by name
// (`boardName`), for the buttons that the layers above the shell add to the
// menu (AddMenuPart).

#include "platform/Component.h"
#include "platform/Templates.h"

#include <string>

namespace lw {

class MenuBoardButton final : public Component {
public:
    std::string boardName;

    void Open();

    static void Reflect(Fields<MenuBoardButton>& f) { f.Field("boardName", &MenuBoardButton::boardName); }
};

} // namespace lw
