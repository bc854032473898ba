#include "platform/sdl/SdlClipboard.h"

#include "platform/EventLog.h"
#include "platform/Log.h"

#include <SDL.h>

namespace lw {

bool SdlClipboard::SetText(std::string_view text) {
    // SDL takes a C string: a text cut at an embedded NUL would be copied short.
    std::string copy(text.substr(0, text.find('\0')));
    if (SDL_SetClipboardText(copy.c_str()) != 0) {
        LW_LOG_WARN(std::string("the clipboard refused the text: ") + SDL_GetError());
        return false;
    }
    if (EventLog::Enabled())
        EventLog::Record("clipboard", {{"call", "SetText"}, {"text", copy}});
    return true;
}

std::string SdlClipboard::GetText() const {
    char* text = SDL_GetClipboardText();
    std::string out = text ? text : "";
    SDL_free(text);
    return out;
}

} // namespace lw
