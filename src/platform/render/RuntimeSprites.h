#pragma once
// Sprites made while the game runs (a downloaded country flag): PNG bytes
// put under a name that images then draw like any sprite of the assets.
// The name must not be the name of an asset sprite. Main thread only.

#include <string_view>

namespace lw {

class RuntimeSprites {
public:
    // False (and nothing kept) when the bytes do not decode as an image.
    static bool Put(std::string_view name, std::string_view pngBytes);
    static bool Has(std::string_view name);
    // Drops a sprite put here (a later draw finds the asset of that name, or a placeholder).
    static void Forget(std::string_view name);
};

} // namespace lw
