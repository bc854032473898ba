/*
 * Collects typed text in one shared buffer until TakeText or ClearText empties it, and counts
 * focused input fields.
 */
#include "platform/ui/UIInput.h"

namespace lw {
namespace {
std::string g_pending;
int g_focused = 0;
} // namespace

void UIInput::FeedText(std::string_view text) {
    g_pending.append(text);
}

std::string UIInput::TakeText() {
    std::string out;
    out.swap(g_pending);
    return out;
}

void UIInput::ClearText() {
    g_pending.clear();
}

bool UIInput::wantsTextInput() {
    return g_focused > 0;
}

void UIInput::FocusGained() {
    ++g_focused;
}

void UIInput::FocusLost() {
    // An unmatched loss leaves the count at 0, so the next gain still makes it 1.
    if (g_focused > 0)
        --g_focused;
}

} // namespace lw
