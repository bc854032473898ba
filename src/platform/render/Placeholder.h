#pragma once
// Stand-in art for sprites that have no image yet: a clean shape in a colour
// derived from the name, so that every unit, tower, effect and icon is
// visible and told apart. The same name always gives the same picture.
//
// Names containing "shadow" give a dark translucent ellipse (units stand on
// their shadows), names containing "particle" a soft white dot (tinted by
// the emitter); every other name picks its shape and colour by a hash and
// carries its initial when a font is available.

#include "platform/Math.h"

#include <SDL.h>

#include <string>
#include <string_view>

namespace lw {

enum class PlaceholderShape { Circle, RoundedSquare, Diamond, Hexagon, Triangle, Shadow, Dot };

class Placeholder {
public:
    static constexpr int kSize = 64;

    static uint32_t Hash(std::string_view name);
    static Color ColorOf(std::string_view name);
    static PlaceholderShape ShapeOf(std::string_view name);
    // The mark drawn on it: the first letter or digit of the name's last
    // path part, upper-cased, and a trailing number of up to two digits
    // ("tower2" gives "T2"). Shadows and dots carry none.
    static std::string InitialOf(std::string_view name);
    // A new ARGB8888 surface (the caller frees it).
    static SDL_Surface* Make(std::string_view name);
};

} // namespace lw
