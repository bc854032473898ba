/*
 * Looks a sprite name up by its tag through the position the two lists share.
 */
#include "data/SpriteLibraryAsset.h"

#include <algorithm>

namespace lw {

std::optional<std::string> SpriteLibraryAsset::GetSprite(std::string_view tag) const {
    auto it = std::find(tags.begin(), tags.end(), tag);
    if (it == tags.end())
        return std::nullopt;
    size_t i = size_t(it - tags.begin());
    // Read does not compare the lengths of the lists, so a tag may have no sprite at its position.
    if (i >= sprites.size())
        return std::nullopt;
    return sprites[i];
}

std::optional<SpriteLibraryAsset> SpriteLibraryAsset::Read(ContentReader& r) {
    if (!r.IsObject())
        return std::nullopt;
    SpriteLibraryAsset d;
    r.ReadNames("sprites", d.sprites);
    r.ReadTexts("tags", d.tags);
    r.ReportUnknownMembers();
    return d;
}

} // namespace lw
