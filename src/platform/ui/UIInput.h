#pragma once
// The text the player types, for input fields. Backends feed typed text
// (UTF-8, as the system delivers it: one key or a whole composed word); the
// focused input field takes it on its next update. Backspace, return and
// escape come as keys through Input.
//
// wantsTextInput is true while an input field has focus, so that a backend
// can start text input (or show the on-screen keyboard) only then.

#include <string>
#include <string_view>

namespace lw {

class UIInput {
public:
    static void FeedText(std::string_view text);
    // Takes everything typed since the last call.
    static std::string TakeText();
    static void ClearText();
    static bool wantsTextInput();

    // Input fields count their focus here.
    static void FocusGained();
    static void FocusLost();
};

} // namespace lw
