#pragma once
// Opening links (store pages, the privacy policy, the community group, a
// feedback e-mail) in the system's browser or mail program, without a shell.
//
// Only http:, https: and mailto: links with no control characters or spaces
// are opened; anything else is refused and logged. In a window the system
// opener is asked (SDL_OpenURL, which runs no shell); otherwise (headless
// runs, tests) nothing opens and {"type":"link_opened","url":...} goes to
// the event log instead.

#include <string_view>

namespace lw {

// True when `url` is a link that OpenUrl would open.
bool IsOpenableUrl(std::string_view url);
// False when the link was refused or the system could not open it.
bool OpenUrl(std::string_view url);

} // namespace lw
