#pragma once
// Sprites by tag: two lists parallel by position. The game loads one by
// name, "SpriteAssets" (the flags of the special country codes).

#include "data/ContentReader.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class SpriteLibraryAsset {
public:
    std::vector<std::string> sprites;
    std::vector<std::string> tags;

    // The sprite at the position of the first equal tag; none when the tag
    // is absent or the sprite list is too short.
    std::optional<std::string> GetSprite(std::string_view tag) const;

    static std::optional<SpriteLibraryAsset> Read(ContentReader& r);
};

} // namespace lw
