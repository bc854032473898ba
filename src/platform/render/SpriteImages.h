#pragma once
// Sprite pictures by name, from the files under assets/sprites/: a drawn
// picture "<name>.svg" or a painted one "<name>.png" (the PNG wins where both
// exist), found as "sprites/<name>" with or without its extension, or as a
// bare name in a subfolder (the first in sorted order). A name with neither
// is drawn as a generated placeholder (Placeholder.h). The pixels are
// ARGB8888 with straight alpha. Main thread only.
//
// Sizes: Get(name) is the picture at its natural size (the PNG's pixels, the
// SVG's stated width and height), which is what layout reads. Get(name,
// pixels) is the same picture made for drawing about `pixels` wide or high
// (the longer side): an SVG is rasterised at the next power of two of that
// side (16 to 2048), once per such size, and kept, so that a sprite drawn
// at one size every frame is rasterised once and a growing one a few times.
// PNGs and placeholders have the one size and return it.
//
// A name without a file is not an error (the art may not exist yet): it is
// not logged. A file that exists but does not load is logged once and drawn
// as the placeholder at every size.

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace lw {

struct SpriteImage {
    SDL_Surface* surface = nullptr; // owned by SpriteImages
    int width = 0, height = 0;
    bool placeholder = false;
    uint32_t id = 0; // unique per loaded image and size, for caches built on it
};

class SpriteImages {
public:
    static constexpr int kMinRasterSide = 16;
    static constexpr int kMaxRasterSide = 2048;

    static const SpriteImage& Get(std::string_view name);
    static const SpriteImage& Get(std::string_view name, int pixels);
    // The longer side an SVG is rasterised at when drawn `pixels` long.
    static int RasterSide(int pixels);
    // Whether `name` has a picture file (without loading it).
    static bool HasFile(std::string_view name);
    // Forgets every image (after the asset root changed); caches keyed on
    // ids start afresh since ids are not reused.
    static void Clear();
    // Names loaded (at any size).
    static size_t Count();
    // Rasterisations made since the last Clear, every size counted.
    static size_t Rasterisations();
};

} // namespace lw
