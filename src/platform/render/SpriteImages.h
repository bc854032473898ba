#pragma once
// Sprite pictures by name: the PNG under assets/sprites/ (Assets::SpritePath)
// or, where none exists, a generated placeholder (Placeholder.h). Loaded once
// and kept; the pixels are ARGB8888 with straight alpha. Main thread only.
//
// A name without an image is not an error (the art may not exist yet): it is
// not logged. A PNG that exists but does not load is logged once and drawn
// as the placeholder.

#include <SDL.h>

#include <cstdint>
#include <string_view>

namespace lw {

struct SpriteImage {
    SDL_Surface* surface = nullptr; // owned by SpriteImages
    int width = 0, height = 0;
    bool placeholder = false;
    uint32_t id = 0; // unique per loaded image, for caches built on it
};

class SpriteImages {
public:
    static const SpriteImage& Get(std::string_view name);
    // Forgets every image (after the asset root changed); caches keyed on
    // ids start afresh since ids are not reused.
    static void Clear();
    static size_t Count();
};

} // namespace lw
