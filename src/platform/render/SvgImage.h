#pragma once
// Vector pictures (SVG text) turned into pixels. Only the engine's sprite
// loader uses it; it keeps no state.
//
// The natural size of a picture is its root element's `width` and `height`
// (plain numbers or "px"), else its `viewBox`; a picture that states neither
// or states a size outside 1..8192 has none and is refused.

#include <SDL.h>

#include <string>
#include <string_view>

namespace lw {

struct SvgSize {
    int width = 0, height = 0;
    bool valid() const { return width > 0 && height > 0; }
};

class SvgImage {
public:
    static SvgSize NaturalSize(std::string_view text);
    // The picture rasterised to `width` x `height` pixels as a new ARGB8888
    // surface with straight alpha (the caller frees it), or null with the
    // reason in `error` when the text is not a picture.
    static SDL_Surface* Rasterise(std::string_view text, int width, int height, std::string& error);
};

} // namespace lw
