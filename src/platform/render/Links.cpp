/*
 * Checks links against a short list of schemes and passes the accepted ones to the system, or to
 * the event log when there is no window. OpenUrl runs IsOpenableUrl itself, so callers need not
 * check first.
 */
#include "platform/render/Links.h"

#include "platform/EventLog.h"
#include "platform/Log.h"
#include "platform/render/Renderer.h"

#include <SDL.h>

#include <cctype>
#include <string>

namespace lw {

bool IsOpenableUrl(std::string_view url) {
    size_t colon = url.find(':');
    if (colon == std::string_view::npos || colon == 0)
        return false;
    std::string scheme;
    // Lower-casing lets "HTTPS:" match too; the cast is needed because tolower is undefined for
    // negative char values.
    for (char c : url.substr(0, colon))
        scheme += char(std::tolower(static_cast<unsigned char>(c)));
    std::string_view rest = url.substr(colon + 1);
    if (scheme == "http" || scheme == "https") {
        // A host must follow.
        if (rest.size() < 3 || rest.substr(0, 2) != "//")
            return false;
    } else if (scheme == "mailto") {
        if (rest.empty())
            return false;
    } else {
        return false;
    }
    // Unsigned bytes keep UTF-8 bytes from 0x80 up from comparing as negative and being refused.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f)
            return false;
    return true;
}

bool OpenUrl(std::string_view url) {
    if (!IsOpenableUrl(url)) {
        LW_LOG_WARN("link refused: '" + std::string(url.substr(0, 200)) + "'");
        return false;
    }
    std::string link(url);
    if (Renderer::mode() != RenderMode::Windowed) {
        EventLog::Record("link_opened", {{"url", link}});
        return true;
    }
    if (SDL_OpenURL(link.c_str()) != 0) {
        LW_LOG_WARN("the link '" + link + "' did not open: " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace lw
