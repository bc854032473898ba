#pragma once
// The game's font, opened once per pixel size and style with SDL_ttf.
//
// The font file is, in order: SetPath, env LANEWARDEN_FONT, DejaVu Sans from
// fonts-dejavu-core. When none can be opened the failure is logged once and
// text is measured with a fixed stand-in metric and not drawn, so layout
// and tests still work. Main thread only.

#include <SDL_ttf.h>

#include <string>
#include <string_view>

namespace lw {

struct FontMetrics {
    float height = 0;   // ascent + descent, pixels
    float ascent = 0;   // baseline below the top, pixels
    float lineSkip = 0; // distance from one line to the next
};

class Fonts {
public:
    // An empty path goes back to the environment's or the default font.
    // Closes the fonts opened so far; set it before the first text is drawn
    // (texts laid out before keep their old metrics until the caches forget them).
    static void SetPath(std::string path);
    static std::string Path();
    static bool Available();

    // Pixel sizes are whole numbers within [4, 300].
    static int PixelSize(float size);
    // The font at a pixel size and RichStyle bits, or null without a font.
    static TTF_Font* Get(int pixelSize, int style);
    static FontMetrics Metrics(int pixelSize, int style);
    // The advance width of UTF-8 text on one line.
    static float Width(std::string_view utf8, int pixelSize, int style);

    // Closes every font and SDL_ttf itself.
    static void Shutdown();
};

} // namespace lw
