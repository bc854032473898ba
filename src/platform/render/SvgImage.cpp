/*
 * Reads an SVG's natural size straight from its text and rasterises it through SDL_image.
 * Rasterise uses NaturalSize as a gate, so text without a usable size does not reach the library.
 */
#include "platform/render/SvgImage.h"

#include <SDL_image.h>

#include <charconv>
#include <cmath>

namespace lw {
namespace {

constexpr int kMaxSvgSide = 8192;

// The value of `name="..."` inside the root element's start tag.
std::string_view SvgAttribute(std::string_view tag, std::string_view name) {
    // Goes on past hits inside longer names: in `stroke-width="2" width="64"` the first "width"
    // follows a '-', so the second is the one read.
    for (size_t at = tag.find(name); at != std::string_view::npos; at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\n' || tag[at - 1] == '\t');
        size_t eq = at + name.size();
        if (!starts || eq + 1 >= tag.size() || tag[eq] != '=' || (tag[eq + 1] != '"' && tag[eq + 1] != '\''))
            continue;
        const char quote = tag[eq + 1];
        size_t end = tag.find(quote, eq + 2);
        if (end == std::string_view::npos)
            return {};
        return tag.substr(eq + 2, end - eq - 2);
    }
    return {};
}

// A length in pixels ("64", "64px", "64.5"); 0 for anything else.
int SvgLength(std::string_view v) {
    double value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value);
    std::string_view rest(end, size_t(v.data() + v.size() - end));
    // The range test is written so that NaN, which from_chars can parse, fails it. "64pt" leaves
    // "pt" over and gives 0, while "64.5" rounds to 65.
    if (ec != std::errc() || !(rest.empty() || rest == "px") || !(value >= 1 && value <= kMaxSvgSide))
        return 0;
    return int(std::lround(value));
}

} // namespace

SvgSize SvgImage::NaturalSize(std::string_view text) {
    size_t open = text.find("<svg");
    if (open == std::string_view::npos)
        return {};
    size_t close = text.find('>', open);
    if (close == std::string_view::npos)
        return {};
    std::string_view tag = text.substr(open, close - open);
    SvgSize size{SvgLength(SvgAttribute(tag, "width")), SvgLength(SvgAttribute(tag, "height"))};
    // Both sides must be usable: a width of "100%" sends the whole size to the viewBox, even
    // beside a good height.
    if (size.valid())
        return size;
    // viewBox="minX minY width height"
    std::string_view box = SvgAttribute(tag, "viewBox");
    double v[4] = {};
    const char* p = box.data();
    const char* end = box.data() + box.size();
    // All four numbers must parse, though the first two are only read to get past them. "0 0 24
    // 16" gives 24x16.
    for (double& x : v) {
        while (p < end && (*p == ' ' || *p == ','))
            ++p;
        auto r = std::from_chars(p, end, x);
        if (r.ec != std::errc())
            return {};
        p = r.ptr;
    }
    if (!(v[2] >= 1 && v[2] <= kMaxSvgSide && v[3] >= 1 && v[3] <= kMaxSvgSide))
        return {};
    return {int(std::lround(v[2])), int(std::lround(v[3]))};
}

SDL_Surface* SvgImage::Rasterise(std::string_view text, int width, int height, std::string& error) {
    // The library's parser accepts nearly any text as an empty picture, so
    // what is not a sized picture is refused before it is asked.
    if (!NaturalSize(text).valid()) {
        error = "not a picture with a size";
        return nullptr;
    }
    if (width < 1 || height < 1 || width > kMaxSvgSide || height > kMaxSvgSide) {
        error = "asked size " + std::to_string(width) + "x" + std::to_string(height) + " is out of range";
        return nullptr;
    }
    // The stream reads the text in place, so the text must stay alive until the load is done.
    // Loading does not close the stream, hence the separate close below.
    SDL_RWops* rw = SDL_RWFromConstMem(text.data(), int(text.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* raw = IMG_LoadSizedSVG_RW(rw, width, height);
    SDL_RWclose(rw);
    if (!raw) {
        error = IMG_GetError();
        return nullptr;
    }
    SDL_Surface* conv = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
    // `raw` is freed whether or not the conversion worked; a failed one returns null with the
    // error set.
    SDL_FreeSurface(raw);
    if (!conv)
        error = SDL_GetError();
    return conv;
}

} // namespace lw
